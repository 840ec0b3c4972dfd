#include "platform/scene/lookup.h"

#include <stdexcept>
#include <string>

#include "platform/content/node.h"
#include "platform/scene/world.h"

namespace shabgard {

Object* findByTag(std::string_view tag) {
  const Roster<Object>* roster = world().tagged(tag);
  return roster ? roster->first() : nullptr;
}

std::vector<Object*> allByTag(std::string_view tag) {
  const Roster<Object>* roster = world().tagged(tag);
  if (!roster) return {};
  std::vector<Object*> objects = roster->places();
  std::erase(objects, nullptr);
  return objects;
}

Object* findByName(std::string_view name) {
  const Roster<Object>* roster = world().named(name);
  return roster ? roster->first() : nullptr;
}

const std::vector<Component*>& activeOfType(const ComponentType& type) {
  return world().ofType(type).places();
}

Component* findOfType(const ComponentType& type) { return world().ofType(type).first(); }

Component* findOfKind(const ComponentKind& kind) {
  for (const ComponentType* type : kind.types()) {
    if (Component* found = findOfType(*type)) return found;
  }
  return nullptr;
}

bool callFirst(std::string_view typeName, std::string_view operationName,
               std::initializer_list<std::string_view> arguments) {
  const ComponentType* type = componentTypes().named(typeName);
  const Operation* operation = type ? type->operation(operationName) : nullptr;
  if (!operation)
    throw std::logic_error(std::string(typeName) + " has no operation " + std::string(operationName));
  Component* component = findOfType(*type);
  if (!component) return false;
  std::vector<Node> texts;
  for (const std::string_view argument : arguments) texts.emplace_back(std::string(argument));
  operation->call(*component, texts);
  return true;
}

const void* fieldOfFirst(std::string_view typeName, std::string_view fieldName, const FieldType& fieldType) {
  const ComponentType* type = componentTypes().named(typeName);
  const Field* field = type ? type->field(fieldName) : nullptr;
  if (!field || field->type != &fieldType)
    throw std::logic_error(std::string(typeName) + " has no such field " + std::string(fieldName));
  Component* component = findOfType(*type);
  return component ? field->address(*component) : nullptr;
}

}  // namespace shabgard

/*
 * Answers searches from the rosters that the world keeps by tag, name and component type, without
 * walking the tree. The look-ups that take a type's name first turn it into a ComponentType. They
 * throw `std::logic_error` for an unknown name before asking whether such a component is active,
 * so a misspelling shows even in a scene that lacks the component.
 */
#include "platform/scene/lookup.h"

#include <stdexcept>
#include <string>

#include "platform/content/node.h"
#include "platform/scene/component.h"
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
  // Places may hold null. They are dropped from this copy, while the roster keeps its own.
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
  // The order of the kind's types decides, not that of activation: a component of the first type
  // wins over one of the second that became active earlier.
  for (const ComponentType* type : kind.types()) {
    if (Component* found = findOfType(*type)) return found;
  }
  return nullptr;
}

namespace {

const ComponentType& typeNamed(std::string_view name) {
  const ComponentType* type = componentTypes().named(name);
  if (!type) throw std::logic_error("there is no component type " + std::string(name));
  return *type;
}

const Field& fieldNamed(const ComponentType& type, std::string_view name, const FieldType& fieldType) {
  const Field* field = type.field(name);
  // Field types are compared by address, which works because `kFieldType` is one object per C++
  // type. The caller relies on this check when it casts the untyped pointer.
  if (!field || field->type != &fieldType)
    throw std::logic_error(type.name + " has no such field " + std::string(name));
  return *field;
}

}  // namespace

Component* findFirst(std::string_view type) { return findOfType(typeNamed(type)); }

bool callFirst(std::string_view typeName, std::string_view operationName,
               std::initializer_list<std::string_view> arguments) {
  const ComponentType& type = typeNamed(typeName);
  const Operation* operation = type.operation(operationName);
  if (!operation) throw std::logic_error(type.name + " has no operation " + std::string(operationName));
  Component* component = findOfType(type);
  if (!component) return false;
  std::vector<Node> texts;
  // Every argument travels as a text node; the operation converts it to its parameter's type.
  for (const std::string_view argument : arguments) texts.emplace_back(std::string(argument));
  operation->call(*component, texts);
  return true;
}

const void* fieldOfFirst(std::string_view typeName, std::string_view fieldName, const FieldType& fieldType) {
  const ComponentType& type = typeNamed(typeName);
  const Field& field = fieldNamed(type, fieldName, fieldType);
  Component* component = findOfType(type);
  // The pointer leads into the component itself, so it must not be kept beyond the component's
  // life.
  return component ? field.address(*component) : nullptr;
}

const void* fieldOf(Component& component, std::string_view fieldName, const FieldType& fieldType) {
  return fieldNamed(component.componentType(), fieldName, fieldType).address(component);
}

}  // namespace shabgard

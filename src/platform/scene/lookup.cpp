#include "platform/scene/lookup.h"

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

}  // namespace shabgard

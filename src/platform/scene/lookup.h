#pragma once

// Look-ups in the current scene. They see active objects only, kept ones included, and cost the same
// however large the scene is.

#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/scene/component_type.h"

namespace shabgard {

Object* findByTag(std::string_view tag);
std::vector<Object*> allByTag(std::string_view tag);
Object* findByName(std::string_view name);

/// The components of exactly this type on active objects, enabled or not, in the order of their
/// activation. Places emptied during this frame hold null.
const std::vector<Component*>& activeOfType(const ComponentType& type);
Component* findOfType(const ComponentType& type);
Component* findOfKind(const ComponentKind& kind);

/// The first active component of the type with that name, or none; an unknown type is an error.
Component* findFirst(std::string_view type);

/// Calls an exposed operation of the first active component of the type with that name, as a scene event
/// would, with the arguments as content texts; false if no such component is active. It is how a subsystem
/// reaches one above it, whose types it may not include. An unknown type or operation is an error.
bool callFirst(std::string_view type, std::string_view operation,
               std::initializer_list<std::string_view> arguments = {});

/// The field of the first active component of the type with that name, if one is active; `readFirst` in
/// registration.h reads it. An unknown type or field, or a field of another type, is an error.
const void* fieldOfFirst(std::string_view type, std::string_view field, const FieldType& fieldType);
/// The same of one component; `readField` reads it.
const void* fieldOf(Component& component, std::string_view field, const FieldType& fieldType);

/// The first component that is a `T`, or none.
template <class T>
T* find() {
  return static_cast<T*>(findOfKind(kindOf<T>()));
}

/// Visits every `T` that is active at the call; `visit` may activate and deactivate objects.
template <class T, class Visit>
void forEach(Visit visit) {
  for (const ComponentType* type : kindOf<T>().types()) {
    const std::vector<Component*>& components = activeOfType(*type);
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
      if (components[i]) visit(*static_cast<T*>(components[i]));
    }
  }
}

template <class T>
std::vector<T*> all() {
  std::vector<T*> found;
  forEach<T>([&](T& component) { found.push_back(&component); });
  return found;
}

}  // namespace shabgard

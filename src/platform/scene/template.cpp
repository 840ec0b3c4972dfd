/*
 * Turns a template's name into a prototype and makes live copies of it. Every spawn goes through
 * `copyOf`, which copies the tree first and only then hands it to a parent or to the world.
 */
#include "platform/scene/template.h"

#include "platform/scene/copier.h"
#include "platform/scene/loading/prototypes.h"
#include "platform/scene/world.h"

namespace shabgard {

Template Template::fromContent(const Node& name) {
  Template result;
  if (!name || name.text().empty()) return result;
  result.name_ = name.text();
  result.prototype_ = Prototypes::current().prepare(name);
  return result;
}

Object* Template::prototype() const {
  // Prepares the prototype again from its name when the reference is empty; `prototype_` is
  // mutable so that const spawns can do this.
  if (!prototype_ && *this) prototype_ = Prototypes::current().prepare(Node(name_));
  return prototype_.get();
}

Ref<Object> Template::spawn() const { return *this ? &copyOf(*prototype()) : nullptr; }

Ref<Object> Template::spawn(Vec2 position, float degrees) const {
  return *this ? &copyOf(*prototype(), position, degrees) : nullptr;
}

Ref<Object> Template::spawnAt(const Ref<Object>& place) const {
  return place ? spawn(place->position()) : Ref<Object>();
}

Ref<Object> Template::spawnIn(const Ref<Object>& parent) const {
  return *this && parent ? &copyOf(*prototype(), parent.get()) : nullptr;
}

Object& copyOf(Object& original, Object* parent) {
  std::unique_ptr<Object> copy = Copier::copy(original);
  return parent ? parent->adopt(std::move(copy)) : world().add(std::move(copy));
}

Object& copyOf(Object& original, Vec2 position, float degrees) {
  std::unique_ptr<Object> copy = Copier::copy(original);
  // The pose is set before the copy enters the world, so its components wake in their final place.
  copy->setLocalPose(position, degrees, copy->scale());
  return world().add(std::move(copy));
}

}  // namespace shabgard

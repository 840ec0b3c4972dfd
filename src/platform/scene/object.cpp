// An object's identity, activity and components. Its pose and place in the tree are in object_tree.cpp.

#include "platform/scene/object.h"

#include "platform/scene/component.h"
#include "platform/scene/world.h"

namespace shabgard {

Object::Object(std::string name) : name_(std::move(name)), tag_(kUntagged) {}
Object::~Object() = default;

// Climbs to the top first: a `Hand` below `Arm` below `Hero` gives `Hero/Arm/Hand`.
std::string Object::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

void Object::setTag(std::string_view tag) {
  if (tag_ == tag) return;
  // `unlist` is given only the object, so it has to run while the old tag still stands; `list`
  // then files the object under the new one.
  if (active_) World::current().unlist(*this);
  tag_ = tag;
  if (active_) World::current().list(*this);
}

void Object::setLayer(int layer) {
  if (layer_ == layer) return;
  layer_ = layer;
  for (const auto& component : components_) {
    if (component->woken_) component->layerChanged();
  }
}

void Object::setActive(bool active) {
  // Below an inactive parent only this flag changes; it takes effect once the parent becomes
  // active.
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  refreshActive();
}

// The whole tree changes state before any component hears of it, so that each sees a settled scene.
void Object::refreshActive() {
  World::treeChanged(*this);
  std::vector<Component*> changed;
  // An object without a parent follows `topOfWorld_`. That is false in a template's tree, so
  // nothing in it becomes active.
  spreadActive(parent_ ? parent_->active_ : topOfWorld_, changed);
  // All components wake before the first `refreshLive`, so none goes live beside one that has yet
  // to wake.
  for (Component* component : changed) component->wakeOnce();
  for (Component* component : changed) component->refreshLive();
}

void Object::spreadActive(bool parentActive, std::vector<Component*>& changed) {
  const bool active = parentActive && activeSelf_;
  // The children see the same parent state as before, so the whole branch can be skipped. A child
  // whose own flag is off stays inactive when its parent is shown, and nothing below it is
  // visited.
  if (active == active_) return;
  active_ = active;
  World& world = World::current();
  active ? world.list(*this) : world.unlist(*this);
  for (const auto& component : components_) {
    if (component->removed_) continue;
    active ? world.list(*component) : world.unlist(*component);
    if (!active) component->stopRoutines();
    changed.push_back(component.get());
  }
  for (const auto& child : children_) child->spreadActive(active, changed);
}

void Object::destroy(float seconds) {
  if (!inWorld()) return;
  // Or-ed in, so that `destroy(2)` after `destroy(0)` does not take the doom back.
  doomed_ |= seconds <= 0;
  World::current().destroyAfter(*this, seconds);
}

void Object::keepAcrossScenes() {
  setParent(nullptr);
  // Has to follow `setParent`, which clears the flag when it moves the object.
  kept_ = true;
}

Component& Object::add(const ComponentType& type) {
  Component& component = *components_.emplace_back(type.create());
  component.object_ = this;
  component.type_ = &type;
  World::treeChanged(*this);
  // On an active object the new component wakes before `add` returns; otherwise it waits for
  // `refreshActive`.
  if (active_) {
    World::current().list(component);
    component.wakeOnce();
    component.refreshLive();
  }
  return component;
}

Component* Object::get(const ComponentType& type) const {
  for (const auto& component : components_) {
    // A removed component can still sit in the list, so each search here passes over it.
    if (component->type_ == &type && !component->removed_) return component.get();
  }
  return nullptr;
}

Component* Object::get(const ComponentKind& kind) const {
  for (const auto& component : components_) {
    if (kind.includes(*component->type_) && !component->removed_) return component.get();
  }
  return nullptr;
}

Component* Object::getInChildren(const ComponentKind& kind, Search search) const {
  // The starting object is searched even when it is inactive; `search` filters only what lies
  // below. Each child's branch is searched to its end before the next child.
  if (Component* own = get(kind)) return own;
  for (const auto& child : children_) {
    if (search == Search::Active && !child->activeSelf_) continue;
    if (Component* found = child->getInChildren(kind, search)) return found;
  }
  return nullptr;
}

Component* Object::getInParents(const ComponentKind& kind) const {
  if (Component* own = get(kind)) return own;
  return parent_ ? parent_->getInParents(kind) : nullptr;
}

void Object::collect(const ComponentKind& kind, Search search, std::vector<Component*>& found) const {
  for (const auto& component : components_) {
    if (kind.includes(*component->type_) && !component->removed_) found.push_back(component.get());
  }
  for (const auto& child : children_) {
    // Tests the object's own flag and not `active_`, which is false throughout a tree outside the
    // world, so the search works there too.
    if (search == Search::All || child->activeSelf_) child->collect(kind, search, found);
  }
}

bool Object::send(std::string_view operation, std::span<const Node> arguments) {
  bool received = false;
  // Goes by index because an operation may add a component and so move the vector's storage. The
  // size is read anew each time, so the added one is reached as well.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    const Operation* target = component.type_->operation(operation);
    if (!target || component.removed_) continue;
    target->call(component, arguments);
    received = true;
  }
  return received;
}

}  // namespace shabgard

/*
 * Owns the object trees, keeps rosters by type, tag and name, and drives the components through a
 * frame. Starts, removals and timed destruction wait in lists of references and are carried out
 * later, skipping whatever has gone by then. Component rosters keep their gaps until `endFrame`,
 * so components may leave in the middle of a walk. Timed destruction and scene changes share
 * `destroyNow`.
 */
#include "platform/scene/world.h"

#include <algorithm>
#include <utility>

#include "platform/clock/game_time.h"

namespace shabgard {
namespace {

const Roster<Object>* rosterUnder(const StringMap<Roster<Object>>& index, std::string_view key) {
  const auto entry = index.find(key);
  return entry == index.end() ? nullptr : &entry->second;
}

// Objects are only ever asked for their first or copied out, so these rosters can close up at once.
void leave(Roster<Object>& roster, int& slot) {
  roster.remove(slot);
  roster.compact();
}

}  // namespace

World::~World() { clear(); }

Object& World::add(std::unique_ptr<Object> tree) {
  // This refers to the object, not to its place in `tops_`, so it holds even if waking adds more
  // trees.
  Object& added = *tops_.emplace_back(std::move(tree));
  added.topOfWorld_ = true;
  added.refreshActive();
  return added;
}

void World::replaceScene(std::unique_ptr<Object> scene) {
  destroyTops(false);
  std::vector<Component*> arrived;
  for (auto& tree : scene->children_) {
    Object& top = *tops_.emplace_back(std::move(tree));
    top.parent_ = nullptr;
    top.topOfWorld_ = true;
    top.markWorldStale();
    treeChanged(top);
    top.spreadActive(true, arrived);
  }
  // Nothing wakes until all trees stand in `tops_`, so a component can look up objects of a later
  // tree. The second loop begins once the first has gone through every arrival.
  for (Component* component : arrived) component->wakeOnce();
  for (Component* component : arrived) component->refreshLive();
}

void World::clear() { destroyTops(true); }

void World::startPending() {
  // A start may queue further components. They land in the emptied `starting_` and form the next
  // batch, so the loop runs until nothing is left.
  while (!starting_.empty()) {
    std::vector<Ref<Component>> batch = std::exchange(starting_, {});
    std::erase_if(batch, [](const auto& component) { return !component; });
    // Within a batch, equal orders keep the order of queueing: 1, 0, 1 becomes 0 and then both 1s
    // as they came.
    std::ranges::stable_sort(batch, {},
                             [](const auto& component) { return component.get()->type_->startOrder; });
    for (const Ref<Component>& waiting : batch) {
      Component& component = *waiting.get();
      // An earlier start may have switched this one off, or it may be queued twice. One that is
      // not live drops out of the queue here.
      if (!component.live_ || component.started_) continue;
      component.started_ = true;
      component.start();
    }
  }
}

void World::step() { callAll(&ComponentType::steps, &Component::step); }
void World::update() { callAll(&ComponentType::updates, &Component::update); }
void World::lateUpdate() { callAll(&ComponentType::updatesLate, &Component::lateUpdate); }

void World::callAll(bool ComponentType::*wanted, void (Component::*call)()) {
  startPending();
  for (const auto& type : componentTypes().all()) {
    if (!(*type.*wanted)) continue;
    const std::vector<Component*>& places = rosterOf(*type).places();
    // The count is fixed beforehand, so a component added during the walk is not called in it.
    // Places are read by index because an addition may move the vector's storage, while the roster
    // itself stays put as `byType_` is a deque.
    for (std::size_t i = 0, count = places.size(); i < count; ++i) {
      Component* component = places[i];
      if (component && component->live_ && component->started_) (component->*call)();
    }
  }
  startPending();
}

void World::destroyAfter(Object& object, float seconds) {
  doomed_.push_back({object, gameTime().now() + seconds});
}

void World::endFrame() {
  std::vector<Ref<Object>> due;
  std::erase_if(doomed_, [&](const Doom& doom) {
    // An object that has already gone leaves the list too. A doom of 0 seconds made at time 5 is
    // due at 5, and 5 > 5 fails, so it is carried out at this frame's end.
    if (doom.object && doom.due > gameTime().now()) return false;
    due.push_back(doom.object);
    return true;
  });
  // Runs after the list has been filtered, since a farewell may add to `doomed_`.
  destroyNow(due);

  for (const Ref<Component>& removed : std::exchange(removed_, {})) {
    Component* component = removed.get();
    if (!component) continue;
    if (std::exchange(component->woken_, false)) component->destroyed();
    treeChanged(*component->object_);
    std::erase_if(component->object_->components_, [&](const auto& own) { return own.get() == component; });
  }
  for (Roster<Component>& roster : byType_) roster.compact();
}

// All trees leave the world before any is told, and all are told before any is freed: farewells can
// neither bring one back to life nor meet a half-destroyed neighbour.
void World::destroyNow(const std::vector<Ref<Object>>& trees) {
  std::vector<std::unique_ptr<Object>> leaving;
  for (const Ref<Object>& tree : trees) {
    if (tree && tree->inWorld()) tree->hide();
  }
  for (const Ref<Object>& tree : trees) {
    if (!tree || !tree->inWorld()) continue;
    leaving.push_back(tree->release());
    tree->refreshActive();
  }
  for (const auto& tree : leaving) sayFarewell(*tree);
}

void World::sayFarewell(Object& object) {
  for (const auto& component : object.components_) {
    // Clearing `woken_` as it is read keeps a component from being told twice, here or in
    // `endFrame`.
    if (std::exchange(component->woken_, false)) component->destroyed();
  }
  for (const auto& child : object.children_) sayFarewell(*child);
}

void World::destroyTops(bool keptToo) {
  while (true) {  // a farewell may spawn something, which belongs to the ending scene too
    std::vector<Ref<Object>> trees;
    for (const auto& top : tops_) {
      if (keptToo || !top->kept_) trees.emplace_back(*top);
    }
    if (trees.empty()) return;
    destroyNow(trees);
  }
}

void World::list(Object& object) {
  // `unlist` finds the rosters by tag and name, so neither may change while the object is listed.
  if (!object.hasTag(kUntagged)) byTag_[object.tag_].add(object, object.tagSlot_);
  byName_[object.name_].add(object, object.nameSlot_);
}

void World::unlist(Object& object) {
  if (!object.hasTag(kUntagged)) leave(byTag_[object.tag_], object.tagSlot_);
  leave(byName_[object.name_], object.nameSlot_);
}

void World::list(Component& component) { rosterOf(*component.type_).add(component, component.slot_); }
// Only empties the place: closing the gap here would shift members under a walk in `callAll`.
void World::unlist(Component& component) { rosterOf(*component.type_).remove(component.slot_); }

Roster<Component>& World::rosterOf(const ComponentType& type) {
  if (type.index >= byType_.size()) byType_.resize(type.index + 1);
  return byType_[type.index];
}

const Roster<Component>& World::ofType(const ComponentType& type) { return rosterOf(type); }
const Roster<Object>* World::tagged(std::string_view tag) const { return rosterUnder(byTag_, tag); }
const Roster<Object>* World::named(std::string_view name) const { return rosterUnder(byName_, name); }

}  // namespace shabgard

#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "platform/core/service.h"
#include "platform/core/string_map.h"
#include "platform/scene/component.h"
#include "platform/scene/roster.h"

namespace shabgard {

/// Told of every change to what the world's trees hold: an object made, shown, hidden, moved to another
/// parent or destroyed, a component added or taken off. `where` is the object whose own components or
/// children changed, while it still stands where it stood.
class TreeWatcher {
 public:
  virtual void treeChanged(const Object& where) = 0;

 protected:
  ~TreeWatcher() = default;
};

/// All objects that exist now, with the indices behind the look-ups. It makes the frame's calls to the
/// components and carries out destruction at the frame's end.
class World : public Service<World> {
 public:
  ~World();

  /// The objects without a parent, in the order of their arrival.
  const std::vector<std::unique_ptr<Object>>& tops() const { return tops_; }
  /// Puts a finished tree into the world, which wakes and enables it.
  Object& add(std::unique_ptr<Object> tree);
  /// Destroys all objects but the kept ones, then brings in the children of `scene` together.
  void replaceScene(std::unique_ptr<Object> scene);
  /// Destroys everything, kept objects too.
  void clear();

  void startPending();
  void step();
  void update();
  void lateUpdate();
  void endFrame();

  /// One watcher at a time; none unless set.
  void watchTree(TreeWatcher* watcher) { watcher_ = watcher; }
  TreeWatcher* treeWatcher() const { return watcher_; }

  const Roster<Component>& ofType(const ComponentType& type);
  const Roster<Object>* tagged(std::string_view tag) const;
  const Roster<Object>* named(std::string_view name) const;

 private:
  friend class Component;
  friend class Object;

  struct Doom {
    Ref<Object> object;
    double due;
  };

  void list(Object& object);
  void unlist(Object& object);
  void list(Component& component);
  void unlist(Component& component);
  void startSoon(Component& component) { starting_.emplace_back(component); }
  void destroyAfter(Object& object, float seconds);
  void removeAtFrameEnd(Component& component) { removed_.emplace_back(component); }
  static void treeChanged(const Object& where) {
    if (exists() && current().watcher_) current().watcher_->treeChanged(where);
  }

  Roster<Component>& rosterOf(const ComponentType& type);
  void callAll(bool ComponentType::*wanted, void (Component::*call)());
  void destroyNow(const std::vector<Ref<Object>>& trees);
  void destroyTops(bool keptToo);
  static void sayFarewell(Object& object);

  std::vector<std::unique_ptr<Object>> tops_;
  std::deque<Roster<Component>> byType_;
  StringMap<Roster<Object>> byTag_;
  StringMap<Roster<Object>> byName_;
  std::vector<Ref<Component>> starting_;
  std::vector<Ref<Component>> removed_;
  std::vector<Doom> doomed_;
  TreeWatcher* watcher_ = nullptr;
};

inline World& world() { return World::current(); }

}  // namespace shabgard

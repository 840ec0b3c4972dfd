#pragma once

#include <memory>
#include <type_traits>
#include <vector>

namespace shabgard {

class Binder;
class Component;
class Node;
class Object;

/// An object or a component: something that a `Ref` can point at and outlive.
class Entity {
 public:
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

 protected:
  Entity() = default;
  ~Entity() {
    if (anchor_) *anchor_ = nullptr;
  }

 private:
  friend class AnyRef;
  friend class Copier;

  std::shared_ptr<Entity*> anchor_;  ///< Shared with every reference; made for the first one.
  Entity* copy_ = nullptr;           ///< Its counterpart, only while a tree is being copied.
};

/// The part of `Ref` that does not depend on the type.
class AnyRef {
 public:
  explicit operator bool() const { return entity() != nullptr; }

  /// In a fresh copy of a tree: turns a reference into that tree to the copy's own counterpart.
  void remap() {
    if (const Entity* target = entity(); target && target->copy_) point(target->copy_);
  }

 protected:
  using Test = bool (*)(const Component&);

  Entity* entity() const { return anchor_ ? *anchor_ : nullptr; }
  void point(Entity* target);

  /// What content names: the objects, or with `test` their components that pass it.
  static Entity* bindOne(const Node& path, const Binder& binder, Test test);
  static std::vector<Entity*> bindAll(const Node& paths, const Binder& binder, Test test);
  /// An object outside the world, which never becomes active.
  static Object& standInObject();

 private:
  std::shared_ptr<Entity*> anchor_;
};

/// A reference to an object or a component that reads as empty once its target is destroyed.
///
/// A call through an empty reference to an `Object` or a platform component (a text, a sound, an
/// animator) reaches a blank stand-in, so `errorsnd->play()` needs no test. A game component would act
/// on the store even so: test those references first.
template <class T>
class Ref : public AnyRef {
 public:
  Ref() = default;
  Ref(T* target) { point(target); }
  Ref(T& target) { point(&target); }

  T* get() const { return static_cast<T*>(entity()); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* target = get();
    return target ? target : standIn();
  }
  bool operator==(const Ref& other) const { return entity() == other.entity(); }

  static Ref fromContent(const Node& path, const Binder& binder) {
    return static_cast<T*>(bindOne(path, binder, test()));
  }
  static void gather(const Node& paths, const Binder& binder, std::vector<Ref>& list) {
    for (Entity* target : bindAll(paths, binder, test())) list.emplace_back(static_cast<T*>(target));
  }

 private:
  static Test test() {
    if constexpr (std::is_same_v<T, Object>) {
      return nullptr;
    } else if constexpr (std::is_same_v<T, Component>) {
      return [](const Component&) { return true; };  // any component at all
    } else {
      return [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
    }
  }
  static T* standIn();  // in component.h
};

}  // namespace shabgard

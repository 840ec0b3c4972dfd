#pragma once

// Everything that an ordinary component needs to declare itself.

#include <string>
#include <string_view>

#include "platform/content/expose.h"
#include "platform/core/list.h"
#include "platform/routine/routine.h"
#include "platform/scene/event.h"
#include "platform/scene/flag.h"
#include "platform/scene/lookup.h"
#include "platform/scene/object.h"
#include "platform/scene/template.h"

namespace shabgard {

class Shape;

/// A behaviour on an object. A component overrides the calls that it needs (publicly), lists its fields
/// and operations in `EXPOSE`, and is named once in its folder's `components.cpp`.
class Component : public Entity, public RoutineOwner {
 public:
  virtual ~Component() = default;

  Object& object() const { return *object_; }
  const ComponentType& componentType() const { return *type_; }

  bool enabled() const { return enabled_; }
  /// A disabled component gets no frame or step calls; its routines, contacts and operations go on.
  void setEnabled(bool enabled);
  /// Enabled, on an active object: between `enable` and `disable`.
  bool live() const { return live_; }
  /// Ends its routines and calls at once, and takes it off its object at the end of the frame.
  void removeComponent();
  bool removed() const { return removed_; }

  /// When the whole tree has been read from content: the place to `fields.fail(...)` on what no single
  /// field can tell. Copies are not checked again.
  virtual void checkContent([[maybe_unused]] const Node& fields) {}
  /// Once, when the object first becomes active; all references are bound by then.
  virtual void wake() {}
  /// Each time the component becomes live, also through a parent.
  virtual void enable() {}
  /// Once, before the first `step` or `update`.
  virtual void start() {}
  /// Before every physics step.
  virtual void step() {}
  virtual void update() {}
  /// Every frame, after all updates, routines and animations.
  virtual void lateUpdate() {}
  virtual void disable() {}
  /// When a component that has woken goes away, with its object or its scene.
  virtual void destroyed() {}
  virtual void layerChanged() {}

  // Contacts of the object's shapes, and of the shapes of its body, with `other`.
  virtual void triggerBegin([[maybe_unused]] Shape& other) {}
  virtual void triggerStay([[maybe_unused]] Shape& other) {}
  virtual void triggerEnd([[maybe_unused]] Shape& other) {}
  virtual void collisionBegin([[maybe_unused]] Shape& other) {}
  virtual void collisionStay([[maybe_unused]] Shape& other) {}
  virtual void collisionEnd([[maybe_unused]] Shape& other) {}

  /// Runs `action` after `seconds` of game time, as a routine of this component.
  template <class Action>
  Routine after(float seconds, Action action) {
    co_await shabgard::wait(seconds);
    action();
  }
  /// Calls one of its own operations by name after `seconds`, and then every `interval` if that is given.
  Routine callLater(std::string operation, float seconds, float interval = 0);

  EXPOSE()

 protected:
  Component() = default;

 private:
  friend class Object;
  friend class World;

  bool keepsRoutines() const final { return object_->active() && !removed_; }
  void wakeOnce();
  /// Calls `enable` or `disable` if the component's state has come to differ from what it was told.
  void refreshLive();

  Object* object_ = nullptr;
  const ComponentType* type_ = nullptr;
  int slot_ = -1;  ///< Its place in the world's index of its type, while its object is active.
  bool enabled_ = true;
  bool live_ = false;
  bool woken_ = false;
  bool started_ = false;
  bool removed_ = false;
};

template <class T>
T* Ref<T>::standIn() {
  if constexpr (std::is_same_v<T, Object>) {
    return &standInObject();
  } else {
    static T* const blank = &standInObject().template add<T>();
    return blank;
  }
}

}  // namespace shabgard

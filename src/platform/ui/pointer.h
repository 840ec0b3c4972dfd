#pragma once

#include "platform/content/codes.h"
#include "platform/input/key.h"
#include "platform/scene/component.h"

namespace shabgard {

/// A finger on a control.
struct Finger {
  Vec2 at;    ///< From the middle of the control, in canvas units.
  Vec2 size;  ///< The control's box.
  bool inside = true;
  /// The press ended without the finger being lifted: a list took it over, or the control was hidden.
  bool cancelled = false;
};

/// Base of the components that take touches. A finger goes to the frontmost object that has any, to all
/// that it has, and stays with them until it is lifted.
class PointerTarget : public Component {
 public:
  /// Acts as a finger on the middle of the control, so it does nothing while that is hidden or covered.
  Key key = Key::None;

  virtual void fingerDown([[maybe_unused]] const Finger& finger) {}
  virtual void fingerMove([[maybe_unused]] const Finger& finger) {}
  virtual void fingerUp([[maybe_unused]] const Finger& finger) {}
  /// Whether a drag is its own, in place of scrolling the list around it.
  virtual bool keepsDrags() const { return false; }
};

/// Swallows the touches and keys that would reach what lies behind it.
class Cover : public PointerTarget {};

/// Raises events as a finger comes, stays and goes.
class Pointer : public PointerTarget {
 public:
  Event down;
  Event up;
  Event held;       ///< In every frame of a press.
  Event longPress;  ///< Once, after `holdTime` seconds of real time.
  float holdTime = 0.6f;

  void fingerDown(const Finger& finger) override;
  void fingerUp(const Finger& finger) override;
  void update() override;

  EXPOSE(key, down, up, held, longPress, holdTime)

 private:
  bool pressed_ = false;
  bool longPressed_ = false;
  float heldFor_ = 0;
};

/// The name of a virtual button. The game registers the names that it reads.
using ButtonName = Code<"button">;

/// Holds a named virtual button down while it is touched. Its operations let any event reach any button.
class VirtualButton : public PointerTarget {
 public:
  ButtonName name;

  void fingerDown(const Finger&) override { press(name); }
  void fingerUp(const Finger&) override { release(name); }

  void press(const ButtonName& button);
  void release(const ButtonName& button);
  void click(const ButtonName& button);

  EXPOSE(key, name, press, release, click)
};

}  // namespace shabgard

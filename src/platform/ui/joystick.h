#pragma once

#include "platform/ui/pointer.h"
#include "platform/ui/scroll.h"

namespace shabgard {

/// An on-screen stick with two axes from -1 to 1. Its background needs a `Rect` of fixed size.
class Joystick : public PointerTarget {
 public:
  bool aim = false;        ///< True while the stick is held.
  Ref<Object> background;  ///< The stick's own object unless told.
  Ref<Object> handle;
  float handleRange = 1;
  float deadZone = 0;
  Axis axis = Axis::Both;
  bool snapX = false;  ///< The axis reads -1, 0 or 1 only.
  bool snapY = false;
  bool aimHandlers = false;  ///< Fingers go to the three aim handlers, in place of the plain ones.
  bool floating = false;     ///< The background jumps to where the finger lands; it uses the aim handlers.
  List<Key> keys;            ///< Left, right, down, up.

  float horizontal() const { return snapped(tilt_.x, snapX); }
  float vertical() const { return snapped(tilt_.y, snapY); }

  /// Holds the stick at that tilt as a finger would, and lets it go.
  void hold(Vec2 tilt);
  void letGo();

  // The aim handlers. A tilt of length 1 is the background's rim.
  void OnPointerDownaim(Vec2 tilt);
  void OnDragaim(Vec2 tilt);  ///< Ignores `axis`.
  void OnPointerUpaim();      ///< Dims the stick.

  void fingerDown(const Finger& finger) override;
  void fingerMove(const Finger& finger) override { hold(tiltOf(finger)); }
  void fingerUp(const Finger&) override { letGo(); }
  bool keepsDrags() const override { return true; }
  void disable() override;
  /// Lets the four keys work the stick; called before any `update`.
  void followKeys();

  EXPOSE(aim, background, handle, handleRange, deadZone, axis, snapX, snapY, aimHandlers, floating, keys,
         OnPointerDownaim, OnDragaim, OnPointerUpaim)

 private:
  static float snapped(float value, bool snap);
  bool usesAimHandlers() const { return aimHandlers || floating; }
  Object& base() const { return background ? *background : object(); }
  Vec2 radius() const;
  Vec2 tiltOf(const Finger& finger) const;
  void setTilt(Vec2 tilt);
  void setOpacity(float alpha);

  Vec2 tilt_;
  bool byKeys_ = false;
};

}  // namespace shabgard

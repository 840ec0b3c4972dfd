/*
 * Turns fingers and keys into one tilt, kept in `tilt_`, and moves the handle to match. Both
 * sources go through `hold` and `letGo`, which pass to the aim handlers when those are in use.
 * `byKeys_` tells whether the keys hold the stick, so that a finger and the keys do not fight over
 * it.
 */
#include "platform/ui/joystick.h"

#include <algorithm>

#include "platform/clock/game_time.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "platform/ui/layout/measure.h"
#include "platform/ui/touch/touches.h"

namespace shabgard {
namespace {

constexpr float kRestingOpacity = 75 / 255.0f;
/// An axis snaps to 0 within 22.5 degrees of the other one.
constexpr float kSnapThreshold = 0.38f;
/// Keys raise and lower the stick gradually, at this much a second, so that they can aim.
constexpr float kKeyClimb = 1.6f;

}  // namespace

float Joystick::snapped(float value, bool snap) {
  if (!snap) return value;
  // A tilt of (0.3, 0.95) reads as (0, 1).
  return std::abs(value) < kSnapThreshold ? 0 : std::copysign(1.0f, value);
}

// No room is offered, so a background sized as a share of its parent would have radius 0.
Vec2 Joystick::radius() const { return boxSize(base(), {}) / 2; }

Vec2 Joystick::tiltOf(const Finger& finger) const {
  const Vec2 offset = finger.at - (floating ? base().localPosition() : Vec2{});
  return {offset.x / std::max(radius().x, 1.0f), offset.y / std::max(radius().y, 1.0f)};
}

void Joystick::setTilt(Vec2 tilt) {
  const float length = tilt.length();
  // Beyond the rim the direction stays and the length becomes 1: (3, 4) gives (0.6, 0.8).
  tilt_ = length <= deadZone ? Vec2{} : length > 1 ? tilt / length : tilt;
  handle->setLocalPosition(tilt_ * radius() * handleRange);
}

void Joystick::setOpacity(float alpha) {
  for (const Object* part : {&base(), &*handle}) {
    if (Image* image = part->get<Image>()) image->color = Color{}.withAlpha(alpha);
  }
}

void Joystick::fingerDown(const Finger& finger) {
  // The finger takes over from the keys, so releasing them no longer lets the stick go.
  byKeys_ = false;
  if (floating && background) {
    background->setLocalPosition(finger.at);
    background->show();
  }
  hold(tiltOf(finger));
}

void Joystick::hold(Vec2 tilt) {
  // Moves arrive here too, so a drag runs `OnPointerDownaim` again and again.
  if (usesAimHandlers()) return OnPointerDownaim(tilt);
  setTilt(along(axis, tilt));
  if (!aim) setOpacity(1);
  aim = true;
}

void Joystick::letGo() {
  if (usesAimHandlers()) return OnPointerUpaim();
  disable();
}

void Joystick::disable() {
  aim = byKeys_ = false;
  setTilt({});
}

void Joystick::OnPointerDownaim(Vec2 tilt) {
  OnDragaim(tilt);
  aim = true;
}

void Joystick::OnDragaim(Vec2 tilt) { setTilt(tilt); }

void Joystick::OnPointerUpaim() {
  disable();
  setOpacity(kRestingOpacity);
}

void Joystick::followKeys() {
  const auto held = [&](int index) {
    return keys[index] != Key::None && input().keyHeld(keys[index]) ? 1.0f : 0.0f;
  };
  const Vec2 pushed{held(1) - held(0), held(3) - held(2)};
  if (pushed == Vec2{}) {
    if (byKeys_) letGo();
    return;
  }
  // Keys cannot take a stick that a finger holds or that touches do not reach; once they hold it,
  // they keep it.
  if (!byKeys_ && (aim || !touches().reaches(object()))) return;

  // From rest, full height takes 1 / 1.6 = 0.625 seconds. Sideways there is no climb.
  const float climbed = std::clamp(tilt_.y + pushed.y * kKeyClimb * gameTime().realFrameTime(), -1.0f, 1.0f);
  const Vec2 tilt{pushed.x, pushed.y == 0 ? 0 : climbed};
  // Must come before the next line: `hold` cuts (1, 1) to about (0.71, 0.71) and leaves the handle
  // there, and the uncut tilt is then stored, from which the next frame climbs.
  hold(tilt);
  tilt_ = along(axis, tilt);  // Unlike a thumb, keys reach the corners: aiming does not slow a run.
  byKeys_ = true;
}

}  // namespace shabgard

/*
 * Turns finger events into clicks and shows a press on the button's box. The finger methods set
 * the pressed state, `update` lets the sinking die away in real time, and `restyle` turns what is
 * left of it into a tint and a smaller scale.
 */
#include "platform/ui/button.h"

#include <algorithm>

#include "platform/clock/game_time.h"
#include "platform/ui/layout/placement.h"

namespace shabgard {
namespace {

constexpr float kRiseSeconds = 0.12f;
constexpr float kSinkUnits = 14;  ///< How much its longer side shrinks.
constexpr Color kPressedTint{0.82f, 0.82f, 0.86f};
constexpr Color kDisabledTint{0.55f, 0.55f, 0.62f};

}  // namespace

void Button::fingerDown(const Finger&) {
  pressed_ = true;
  sunk_ = 1;
  if (onPress) activate();
}

void Button::fingerUp(const Finger& finger) {
  pressed_ = false;
  // With `onPress` the landing has already clicked, so lifting must not click again.
  if (!onPress && finger.inside && !finger.cancelled) activate();
}

void Button::activate() {
  if (!interactive) return;
  sound.play();
  click.fire();
}

void Button::update() { sunk_ = pressed_ ? 1 : clamp01(sunk_ - gameTime().realFrameTime() / kRiseSeconds); }

void Button::restyle(Placed& placed) const {
  placed.tint = placed.tint * (interactive ? mix(Color{}, kPressedTint, sunk_) : kDisabledTint);
  if (sunk_ == 0) return;
  // A longer side of 280 shrinks by 14, to 0.95. The floor of 140 keeps small buttons from losing
  // more than a tenth.
  const float scale = 1 - sunk_ * kSinkUnits / std::max({placed.size.x, placed.size.y, 10 * kSinkUnits});
  placed.frame = placed.frame * Affine::of({}, 0, {scale, scale});
}

}  // namespace shabgard

#include "platform/figure/sway.h"

#include <algorithm>

#include "platform/clock/game_time.h"

namespace shabgard {
namespace {

constexpr float kResponse = 9;  ///< How fast cloth takes up a change of speed, per second.
constexpr float kStrongestPull = 4;
constexpr float kCalmFlutterRate = 0.6f;  ///< Cycles a second; the pull adds to it.

}  // namespace

void Sway::lateUpdate() {
  const Object* holder = object().parent();
  if (!holder) return;
  const float seconds = frameTime();
  const Vec2 position = object().position();
  if (moving_ && seconds > 0)
    velocity_ = mix(velocity_, (position - lastPosition_) / seconds, seconds * kResponse);
  lastPosition_ = position;
  moving_ = true;

  const Affine toHolder = holder->toWorld().inverse();
  const Vec2 breeze = toHolder.direction({holder->toWorld().mirrored() ? 1.f : -1.f, 0}).normalized() * wind;
  const Vec2 airflow = breeze - toHolder.direction(velocity_) * drag;
  const float pull = std::min(airflow.length(), kStrongestPull);
  const Vec2 hang = toHolder.direction({0, -1}).normalized() + airflow.normalized() * pull;

  cycles_ = std::fmod(cycles_ + seconds * (kCalmFlutterRate + pull), 1.f);
  const float ripple = flutter * std::min(pull, 1.f) * std::sin(2 * kPi * (cycles_ - phase));
  // Straight up counts as having swung over the back.
  const float swing = std::remainder(hang.angle() + 180, 360.f) - 90;
  object().setLocalAngle(std::max(-backward, std::min(swing + ripple, forward)));
}

}  // namespace shabgard

#pragma once

#include "platform/core/vec2.h"

namespace shabgard {

/// One step of critically damped motion that reaches `target` in about `smoothTime` seconds and never
/// passes it. The caller keeps `velocity` between steps.
inline float smoothDamp(float current, float target, float& velocity, float smoothTime, float elapsed) {
  const float omega = 2 / std::fmax(smoothTime, 0.0001f);
  const float x = omega * elapsed;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float offset = current - target;
  const float push = (velocity + omega * offset) * elapsed;
  velocity = (velocity - omega * push) * decay;
  const float result = target + (offset + push) * decay;
  if ((target > current) == (result > target)) {
    velocity = 0;
    return target;
  }
  return result;
}

inline Vec2 smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float elapsed) {
  return {smoothDamp(current.x, target.x, velocity.x, smoothTime, elapsed),
          smoothDamp(current.y, target.y, velocity.y, smoothTime, elapsed)};
}

}  // namespace shabgard

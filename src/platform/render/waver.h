#pragma once

#include <cmath>

#include "platform/core/vec2.h"

namespace shabgard {

/// Smooth noise from -1 to 1 that swings about once for each unit of `time`: three sines out of step.
inline float waver(double time) {
  const double phase = time * 2 * kPi;
  return static_cast<float>(0.55 * std::sin(phase) + 0.3 * std::sin(phase * 1.73 + 1) +
                            0.15 * std::sin(phase * 0.41));
}

}  // namespace shabgard

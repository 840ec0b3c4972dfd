#pragma once

#include <vector>

#include "platform/core/vec2.h"

namespace shabgard {

/// A function drawn as straight lines through points of rising x, and level beyond both ends.
struct Curve {
  std::vector<Vec2> points;

  float at(float x) const {
    if (points.empty()) return 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
      const Vec2 from = points[i - 1], to = points[i];
      if (x < to.x) return mix(from.y, to.y, (x - from.x) / (to.x - from.x));
    }
    return points.back().y;
  }
};

}  // namespace shabgard

#pragma once

#include "platform/core/vec2.h"

namespace shabgard {

/// A coordinate frame: where its two axes point and where its origin lies.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  /// Scales, then turns, then moves.
  static Affine of(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
    const Vec2 along = degrees == 0 ? Vec2{1, 0} : Vec2::atAngle(degrees);
    return {along * scale.x, Vec2{-along.y, along.x} * scale.y, position};
  }

  constexpr Vec2 direction(Vec2 local) const { return xAxis * local.x + yAxis * local.y; }
  constexpr Vec2 point(Vec2 local) const { return origin + direction(local); }
  constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  constexpr bool mirrored() const { return determinant() < 0; }
  constexpr bool operator==(const Affine&) const = default;

  /// `inner` placed inside this frame.
  constexpr Affine operator*(const Affine& inner) const {
    return {direction(inner.xAxis), direction(inner.yAxis), point(inner.origin)};
  }

  /// A frame squashed flat has no inverse; only its offset is undone then.
  constexpr Affine inverse() const {
    const float area = determinant();
    if (area == 0) return {{1, 0}, {0, 1}, -origin};
    Affine result{Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area, {}};
    result.origin = -result.direction(origin);
    return result;
  }
};

}  // namespace shabgard

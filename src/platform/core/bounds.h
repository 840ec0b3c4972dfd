/*
 * Rectangle arithmetic on two corners, with edges that belong to the rectangle. Nothing sorts the
 * corners: two rectangles that lie apart intersect into one whose `min` passes its `max`, which
 * `empty` reports.
 */
#pragma once

#include "platform/core/vec2.h"

namespace shabgard {

/// An upright rectangle, from its bottom left to its top right corner.
struct Bounds {
  Vec2 min;
  Vec2 max;

  static constexpr Bounds around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

  constexpr Vec2 size() const { return max - min; }
  constexpr Vec2 center() const { return (min + max) / 2; }
  // A rectangle of no width or no height is empty, though `contains` still accepts the points on
  // it.
  constexpr bool empty() const { return max.x <= min.x || max.y <= min.y; }
  constexpr Bounds grown(Vec2 margin) const { return {min - margin, max + margin}; }
  constexpr bool operator==(const Bounds&) const = default;

  constexpr bool contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  // Touching counts: spans 0 to 1 and 1 to 2 overlap at 1, yet their `intersection` is `empty`.
  constexpr bool overlaps(const Bounds& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
  }
  constexpr Bounds intersection(const Bounds& other) const {
    return {highest(min, other.min), lowest(max, other.max)};
  }
  constexpr Bounds including(Vec2 point) const { return {lowest(min, point), highest(max, point)}; }

 private:
  static constexpr Vec2 lowest(Vec2 a, Vec2 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
  static constexpr Vec2 highest(Vec2 a, Vec2 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }
};

}  // namespace shabgard

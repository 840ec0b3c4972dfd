#pragma once

#include <array>
#include <vector>

#include "platform/core/vec2.h"

namespace shabgard {

/// A convex piece of a shape: a polygon, or a circle about its only point.
struct Piece {
  static constexpr int kMaxPoints = 8;

  std::array<Vec2, kMaxPoints> points{};
  int count = 0;
  float radius = 0;
  bool ledge = false;  ///< Carries what lands on it and lets everything else through.

  static Piece circle(Vec2 centre, float radius) { return {{centre}, 1, radius}; }
  static Piece box(Vec2 min, Vec2 max) { return {{min, Vec2{max.x, min.y}, max, Vec2{min.x, max.y}}, 4}; }

  bool operator==(const Piece&) const = default;
};

/// The form of a shape, in its object's own space.
struct Geometry {
  std::vector<Piece> pieces;
  /// Closed anticlockwise outlines. Where there are any, bodies collide with these in place of the
  /// pieces (ledges apart), and so do not trip over the seams between pieces.
  std::vector<std::vector<Vec2>> outlines;

  bool operator==(const Geometry&) const = default;
};

}  // namespace shabgard

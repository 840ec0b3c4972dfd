/*
 * Turns each kind of shape into convex pieces around its object's origin, and passes its life
 * cycle on to the current `Physics`. The offset is not applied here.
 */
#include "platform/physics/shapes.h"

#include <algorithm>

#include "platform/physics/body.h"
#include "platform/physics/geometry.h"
#include "platform/physics/simulation/physics.h"

namespace shabgard {

Body* Shape::body() const {
  Body* nearest = object().getInParents<Body>();
  // Only the nearest body is asked: when it is not live, the shape counts as scenery even if a
  // live one is higher up.
  return nearest && nearest->live() ? nearest : nullptr;
}

void Shape::enable() { Physics::current().add(*this); }
void Shape::disable() { Physics::current().remove(*this); }
void Shape::destroyed() { Physics::current().forget(*this); }

void Box::describe(Geometry& geometry) const { geometry.pieces.push_back(Piece::box(-size / 2, size / 2)); }

void Circle::describe(Geometry& geometry) const { geometry.pieces.push_back(Piece::circle({}, radius)); }

void Capsule::describe(Geometry& geometry) const {
  const float radius = std::min(size.x, size.y) / 2;
  const Vec2 end = size / 2 - Vec2{radius, radius};
  const Vec2 side = size.x < size.y ? Vec2{radius, 0} : Vec2{0, radius};
  geometry.pieces.push_back(Piece::circle(-end, radius));
  geometry.pieces.push_back(Piece::circle(end, radius));
  // For size 1 by 2 the radius is 0.5: circles at (0, -0.5) and (0, 0.5), joined by a box from
  // (-0.5, -0.5) to (0.5, 0.5).
  geometry.pieces.push_back(Piece::box(-end - side, end + side));
}

void Polygon::checkContent(const Node& fields) {
  if (points.count() < 3 || points.count() > Piece::kMaxPoints) fields.fail("a polygon has 3 to 8 points");
}

void Polygon::describe(Geometry& geometry) const {
  Piece& piece = geometry.pieces.emplace_back();
  // The points can change after the content was checked, and a piece has room for only eight.
  piece.count = std::min(points.count(), Piece::kMaxPoints);
  std::copy_n(points.begin(), piece.count, piece.points.begin());
}

}  // namespace shabgard

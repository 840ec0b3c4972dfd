/*
 * Answers questions about overlaps and lines from two sources: the Box2D world and the pieces kept
 * aside from it. Both overlap questions build a probe in metres and share one routine, which tests
 * the pieces near it and reduces them to their shapes. A line first asks that routine about its
 * starting point, then casts through both sources with one record of the nearest hit.
 */
#include "platform/physics/queries.h"

#include <algorithm>

#include "platform/physics/simulation/links.h"
#include "platform/physics/simulation/physics.h"

namespace shabgard {
namespace {

std::vector<Shape*> overlapping(const b2Shape& probe, Vec2 centre, LayerMask layers) {
  const b2Transform pose(toMetres(centre), b2Rot(0));
  std::vector<const ShapeLink*> links;
  const auto visit = [&](const b2Fixture& piece) {
    const ShapeLink& link = ShapeLink::of(piece);
    if (layers.has(link.shape.object().layer()) && overlaps(probe, pose, piece)) links.push_back(&link);
  };
  forPiecesNear(Physics::current().worldForQuery(), boundsOf(probe, pose), visit);
  forAsideNear(Physics::current().asideForQuery(), layers, boundsOf(probe, pose), visit);
  // Sorting by serial gives the promised order and puts the links of a shape found by several
  // pieces side by side, as `unique` needs.
  std::sort(links.begin(), links.end(), [](auto* a, auto* b) { return a->serial < b->serial; });
  links.erase(std::unique(links.begin(), links.end()), links.end());

  std::vector<Shape*> shapes;
  for (const ShapeLink* link : links) shapes.push_back(&link->shape);
  return shapes;
}

/// Keeps the nearest of the hits that Box2D reports in any order.
struct NearestHit : b2RayCastCallback {
  explicit NearestHit(LayerMask layers) : layers(layers) {}

  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    // To Box2D, -1 means to pass over this fixture and leave the ray as long as it was.
    constexpr float kIgnore = -1;
    Shape& shape = ShapeLink::of(*fixture).shape;
    if (!layers.has(shape.object().layer())) return kIgnore;
    hit = {&shape, toUnits(point), {normal.x, normal.y}};
    nearest = fraction;
    // Shortens the ray to this hit, so that whatever is reported later is nearer.
    return fraction;
  }

  LayerMask layers;
  Hit hit;
  float nearest = 1;
};

}  // namespace

std::vector<Shape*> overlapCircle(Vec2 centre, float radius, LayerMask layers) {
  b2CircleShape circle;
  circle.m_radius = radius / kUnitsPerMetre;
  return overlapping(circle, centre, layers);
}

std::vector<Shape*> overlapBox(Vec2 centre, Vec2 size, LayerMask layers) {
  b2PolygonShape box;
  const b2Vec2 half = toMetres(size / 2);
  box.SetAsBox(half.x, half.y);
  return overlapping(box, centre, layers);
}

Hit lineCast(Vec2 from, Vec2 to, LayerMask layers) {
  // Box2D's ray casts miss a shape that holds the starting point, so a probe of radius 0 looks for
  // one first.
  if (const auto around = overlapCircle(from, 0, layers); !around.empty()) {
    return {around.front(), from, (from - to).normalized()};
  }
  NearestHit nearest(layers);
  // Box2D needs a ray of some length. A line without any has had its answer from the probe above.
  if (b2DistanceSquared(toMetres(from), toMetres(to)) <= 0) return nearest.hit;
  Physics::current().worldForQuery().RayCast(&nearest, toMetres(from), toMetres(to));
  b2AABB reach{b2Min(toMetres(from), toMetres(to)), b2Max(toMetres(from), toMetres(to))};
  forAsideNear(Physics::current().asideForQuery(), layers, reach, [&](b2Fixture& piece) {
    b2RayCastOutput output;
    // The ray ends at the nearest hit so far, so a piece kept aside counts only if it is no
    // farther.
    const b2RayCastInput input{toMetres(from), toMetres(to), nearest.nearest};
    if (piece.RayCast(&output, input, 0) && output.fraction <= nearest.nearest) {
      nearest.ReportFixture(&piece, input.p1 + output.fraction * (input.p2 - input.p1), output.normal,
                            output.fraction);
    }
  });
  return nearest.hit;
}

}  // namespace shabgard

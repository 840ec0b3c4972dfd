#include "platform/physics/simulation/contact_rules.h"

#include "platform/content/files.h"

namespace shabgard {
namespace {

/// In metres: how far a body may already have sunk into a one-way shape and still be carried.
constexpr float kSinkAllowed = 0.06f;
/// The sine of the steepest slope of a one-way shape that still carries.
constexpr float kLeastUpward = 0.5f;

/// Whether a one-way piece stops the other piece of a contact. `normal` points away from the one-way piece.
bool stops(const b2Fixture& piece, const b2Fixture& other, b2Vec2 normal, b2Vec2 point) {
  const Shape& shape = ShapeLink::of(piece).shape;
  const BodyLink* visitor = ShapeLink::of(other).owner();
  if (!(shape.oneWay || ShapeLink::isLedge(piece)) || !visitor) return true;

  // The whole body has to be clear of it, or a figure would hang from a ledge by its upper shape.
  const b2AABB bounds = visitor->solidBounds(visitor->before());
  if (shape.reversed) return normal.y < -kLeastUpward && bounds.upperBound.y < point.y + kSinkAllowed;
  return normal.y > kLeastUpward && bounds.lowerBound.y > point.y - kSinkAllowed;
}

}  // namespace

ContactRules::ContactRules() {
  const Node contacts = loadContent("game.yaml")["contacts"];
  for (const auto& [name, others] : contacts.entries()) {
    const int layer = readLayer(Node(name, others.place()));
    for (const Node& otherName : others.items()) {
      const int other = readLayer(otherName);
      partners_[layer] = partners_[layer] | LayerMask::of(other);
      partners_[other] = partners_[other] | LayerMask::of(layer);
    }
  }
}

// Triggers are tested apart from Box2D's contacts, which know neither of sweeps nor of bodies that are
// not dynamic.
bool ContactRules::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  return !a->IsSensor() && !b->IsSensor() && meet(ShapeLink::of(*a), ShapeLink::of(*b));
}

void ContactRules::PreSolve(b2Contact* contact, const b2Manifold*) {
  const b2Fixture &a = *contact->GetFixtureA(), &b = *contact->GetFixtureB();
  b2WorldManifold touch;
  contact->GetWorldManifold(&touch);
  // The point lies midway between the two surfaces, which overlap by the separation.
  const b2Vec2 toSurface = (touch.separations[0] / 2) * touch.normal;
  contact->SetEnabled(stops(a, b, touch.normal, touch.points[0] - toSurface) &&
                      stops(b, a, -touch.normal, touch.points[0] + toSurface));
}

}  // namespace shabgard

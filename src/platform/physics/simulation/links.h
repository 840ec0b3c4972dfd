#pragma once

// The ties between the scene's components and their counterparts in Box2D.

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/physics/body.h"
#include "platform/physics/geometry.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/shapes.h"
#include "platform/scene/layers.h"

namespace shabgard {

/// Box2D is tuned for things of about a metre, and caps their travel at two metres a step.
inline constexpr float kUnitsPerMetre = 5;

inline b2Vec2 toMetres(Vec2 units) { return {units.x / kUnitsPerMetre, units.y / kUnitsPerMetre}; }
inline Vec2 toUnits(b2Vec2 metres) { return Vec2{metres.x, metres.y} * kUnitsPerMetre; }

/// A place and an angle in the world.
struct Pose {
  Vec2 position;
  float angle = 0;

  static Pose of(const Object& object) { return {object.position(), object.angle()}; }
  b2Transform inMetres() const { return {toMetres(position), b2Rot(toRadians(angle))}; }
  bool operator==(const Pose&) const = default;
};

class ShapeLink;

/// Triggers kept out of Box2D's broad phase: those on a body whose partner layers hold few pieces, as the
/// enemies' sight and reach see only the hero. The contacts test them against those few pieces; the broad
/// phase would pair them with the whole crowd that they overlap at every step, to no end. Their fixtures lie
/// on a disabled body of their own, which follows their body's. Queries and the contacts of others look
/// here as well as in the tree.
struct AsideTriggers {
  std::array<std::vector<ShapeLink*>, kLayerCount> onLayer;
  /// Layers whose triggers are set aside when next built. Set after each step, with some hysteresis.
  std::array<bool, kLayerCount> fewPartners{};

  void add(ShapeLink& link, int layer) { onLayer[layer].push_back(&link); }
  void remove(ShapeLink& link, int layer) { std::erase(onLayer[layer], &link); }
};

/// Keeps a `Body`, its object and its Box2D body in agreement.
class BodyLink {
 public:
  BodyLink(Body& body, b2World& world);
  ~BodyLink();

  /// Notices whether the game has moved the object, or a parent has carried it, since `show`.
  void followObject();
  /// Puts the object that far from its pose before the last step to its pose after it.
  void show(float fraction);
  void beforeStep();
  void afterStep();

  const Pose& before() const { return before_; }
  const Pose& now() const { return now_; }
  /// The box about its solid shapes, were it `at` that pose, in metres.
  b2AABB solidBounds(const Pose& at) const;

  Body& body;
  b2Body& solver;
  int slot = -1;
  int depth = 0;  ///< How many parents its object has.
  /// Its triggers that are set aside, which follow it after each step.
  std::vector<ShapeLink*> aside;

  void carryAside() const;

 private:
  void place();
  void remember();
  void weigh();

  Pose before_;
  Pose now_;
  Pose shown_;
  Vec2 shownLocal_;
  const Object* shownParent_ = nullptr;
};

/// Keeps the Box2D fixtures of a `Shape` up to date.
class ShapeLink {
 public:
  ShapeLink(Shape& shape, std::uint64_t serial, b2World& world, AsideTriggers& aside);
  ~ShapeLink();

  static ShapeLink& of(const b2Fixture& fixture) {
    return *reinterpret_cast<ShapeLink*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
  }
  static bool isLedge(const b2Fixture& fixture) { return fixture.GetFilterData().groupIndex == kLedgeGroup; }

  /// Takes over all changes to the shape, which now belongs to `owner`, or with none to the scenery. With
  /// `beforeStep`, a trigger that has only moved on its body may keep its fixtures, whose places in the
  /// broad phase the step then brings up to date; returns whether it did.
  bool refresh(BodyLink* owner, Geometry& scratch, bool beforeStep = false);
  /// Leaves the world until the next `refresh`.
  void release();

  BodyLink* owner() const { return owner_; }
  int layer() const { return layer_; }
  const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }
  bool setAside() const { return aside_; }
  /// Puts the fixtures of one that is set aside where its body is.
  void follow() const;

  Shape& shape;
  const std::uint64_t serial;
  int slot = -1;

 private:
  static constexpr int kLedgeGroup = 1;

  struct Surface {
    bool trigger = false;
    float friction = 0;
    float bounce = 0;
    bool operator==(const Surface&) const = default;
  };

  void build(bool aside);
  /// Moves the fixtures to `frame` in place, when they are circles, as a head's are.
  bool reshape(const Affine& frame);
  void addPiece(const Piece& piece);
  void addOutline(const std::vector<Vec2>& outline);
  void addFixture(const b2Shape& form, bool solid, bool ledge);
  void wakeNeighbours() const;

  b2World& world_;
  AsideTriggers& asideTriggers_;
  BodyLink* owner_ = nullptr;
  b2Body* solver_ = nullptr;  ///< Its owner's, or a static one of its own, or the disabled one aside.
  bool aside_ = false;
  int asideLayer_ = 0;  ///< The list of `asideTriggers_` that holds it.
  std::vector<b2Fixture*> fixtures_;
  Geometry geometry_;
  Affine frame_;  ///< From the shape's space to its Box2D body's.
  Pose pose_;     ///< Of its own static body.
  Surface surface_;
  int layer_ = 0;
  bool reversed_ = false;
};

inline b2AABB boundsOf(const b2Shape& form, const b2Transform& pose) {
  b2AABB bounds;
  form.ComputeAABB(&bounds, pose, 0);
  return bounds;
}

inline bool overlaps(const b2Shape& form, const b2Transform& pose, const b2Fixture& piece) {
  return b2TestOverlap(&form, 0, piece.GetShape(), 0, pose, piece.GetBody()->GetTransform());
}

/// Visits the pieces of the triggers set aside on `layers` that may reach into `bounds`.
template <class Visit>
void forAsideNear(const AsideTriggers& aside, LayerMask layers, const b2AABB& bounds, Visit visit);

/// Visits the convex pieces that may reach into `bounds`.
template <class Visit>
void forPiecesNear(const b2World& world, const b2AABB& bounds, Visit visit) {
  struct Callback : b2QueryCallback {
    explicit Callback(Visit& visit) : visit(visit) {}
    bool ReportFixture(b2Fixture* fixture) override {
      if (fixture->GetType() != b2Shape::e_chain) visit(*fixture);
      return true;
    }
    Visit& visit;
  } callback(visit);
  world.QueryAABB(&callback, bounds);
}

template <class Visit>
void forAsideNear(const AsideTriggers& aside, LayerMask layers, const b2AABB& bounds, Visit visit) {
  for (int layer = 0; layer < kLayerCount; ++layer) {
    if (!layers.has(layer)) continue;
    for (const ShapeLink* link : aside.onLayer[layer]) {
      for (b2Fixture* piece : link->fixtures()) {
        if (b2TestOverlap(bounds, boundsOf(*piece->GetShape(), piece->GetBody()->GetTransform())))
          visit(*piece);
      }
    }
  }
}

}  // namespace shabgard

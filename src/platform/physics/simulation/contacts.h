#pragma once

#include <array>
#include <vector>

#include "platform/physics/simulation/contact_rules.h"
#include "platform/physics/simulation/links.h"

namespace shabgard {

/// Finds the pairs of shapes that touch after a step, and tells their components what has begun, stayed
/// and ended since the step before.
class Contacts {
 public:
  /// A trigger whose partner layers hold no more pieces than this tests them one by one rather than search
  /// Box2D's tree: the enemies' sight and reach meet only the hero's few shapes, but are wide enough to take
  /// in a crowd.
  static constexpr int kFewPieces = 24;

  void addCollisions(b2World& world);
  /// What each trigger among `shapes`, the shapes in the world, lies over.
  void addOverlaps(const std::vector<ShapeLink*>& shapes, const b2World& world, const ContactRules& rules,
                   const AsideTriggers& aside);
  /// In the last step, the pieces on the layers that `layer` meets.
  int partnerPieces(int layer) const { return partnerPieces_[layer]; }
  /// Reports the pairs added since the last call.
  void report();
  void forget(const Shape& shape);

 private:
  struct Pair {
    std::uint64_t firstSerial;
    std::uint64_t secondSerial;
    bool trigger;
    Shape* first;
    Shape* second;
    float time = 1;          ///< How far into the step a bullet got there.
    Body* bullet = nullptr;  ///< Valid during the pair's own step only.
    Vec2 impact{};

    bool operator<(const Pair& other) const;
  };

  void addOverlaps(const ShapeLink& trigger, const b2World& world, const ContactRules& rules,
                   const AsideTriggers& aside);
  /// Visits the pieces on the layers that `trigger` meets that may reach into `bounds`, by walking those
  /// layers when they hold few pieces, and else by asking Box2D.
  template <class Visit>
  void forPartnersNear(const ShapeLink& trigger, const b2World& world, const AsideTriggers& aside,
                       const b2AABB& bounds, LayerMask partners, Visit visit);

  struct Placed {
    const b2Fixture* piece;
    b2AABB bounds;
  };
  /// The convex pieces of the shapes in the world on `layer`, or of the triggers set aside on it, with
  /// their bounds after this step: worked out when first asked for, as every trigger that walks the layer
  /// asks for the same.
  const std::vector<Placed>& placedOn(int layer, const AsideTriggers* aside);
  Pair& add(const ShapeLink& a, const ShapeLink& b, bool trigger);
  static void begin(const Pair& pair);

  /// The shapes in the world on each layer, and the number of their pieces; gathered for each step.
  std::array<std::vector<const ShapeLink*>, kLayerCount> onLayer_;
  std::array<int, kLayerCount> piecesOnLayer_{};
  /// By layer, of the shapes in the world and then of the triggers set aside.
  std::array<std::array<std::vector<Placed>, kLayerCount>, 2> placed_;
  std::array<std::array<bool, kLayerCount>, 2> isPlaced_{};
  /// Of the pieces on the layers that each layer meets.
  std::array<int, kLayerCount> partnerPieces_{};
  std::vector<Pair> last_;
  std::vector<Pair> found_;
};

}  // namespace shabgard

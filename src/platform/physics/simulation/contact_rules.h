#pragma once

#include <array>

#include "platform/physics/layer_mask.h"
#include "platform/physics/simulation/links.h"
#include "platform/scene/layers.h"

namespace shabgard {

/// Decides what meets what: by the layer matrix of `game.yaml`, and for one-way shapes by the side that a
/// body comes from.
class ContactRules : public b2ContactFilter, public b2ContactListener {
 public:
  ContactRules();

  bool meet(const ShapeLink& a, const ShapeLink& b) const { return partners_[a.layer()].has(b.layer()); }
  LayerMask partners(int layer) const { return partners_[layer]; }

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void PreSolve(b2Contact* contact, const b2Manifold* before) override;

 private:
  std::array<LayerMask, kLayerCount> partners_;
};

}  // namespace shabgard

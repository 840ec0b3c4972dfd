#pragma once

#include <vector>

#include "platform/core/vec2.h"
#include "platform/physics/layer_mask.h"

namespace shabgard {

/// A way through the air that keeps `clearance` from the solid shapes on `obstacles`: points a few units
/// apart, from `from` to `to`. It is empty when there is none within some hundred units, or when the frame's
/// requests have together used up what a frame may search; the traveller then keeps its old way.
std::vector<Vec2> findPath(Vec2 from, Vec2 to, LayerMask obstacles, float clearance = 1.5f);

}  // namespace shabgard

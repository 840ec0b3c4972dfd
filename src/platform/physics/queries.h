#pragma once

// Questions about the shapes of the scene, triggers included, as they stood after the last physics step.
// Shapes enabled or disabled since then count at once. Lists are in the order in which the shapes came.

#include <vector>

#include "platform/physics/layer_mask.h"
#include "platform/physics/shapes.h"

namespace shabgard {

std::vector<Shape*> overlapCircle(Vec2 centre, float radius, LayerMask layers);
std::vector<Shape*> overlapBox(Vec2 centre, Vec2 size, LayerMask layers);

/// Where a line meets a shape; false when it met none.
struct Hit {
  Shape* shape = nullptr;
  Vec2 point;
  Vec2 normal;

  explicit operator bool() const { return shape != nullptr; }
};

/// The first shape on the way from one point to the other. A line that starts inside a shape meets it there.
Hit lineCast(Vec2 from, Vec2 to, LayerMask layers);

}  // namespace shabgard

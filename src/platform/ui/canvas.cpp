#include "platform/ui/canvas.h"

#include <algorithm>

namespace shabgard {

float canvasScale(Vec2 screenSize) {
  return std::min(screenSize.x / kCanvasSize.x, screenSize.y / kCanvasSize.y);
}

Placed Canvas::onScreen(Vec2 screenSize) const {
  const float scale = canvasScale(screenSize);
  return {&object(), Affine::of(screenSize / 2, 0, {scale, scale}), screenSize / scale, {{}, screenSize}, {}};
}

}  // namespace shabgard

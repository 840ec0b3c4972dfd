#pragma once

#include "platform/render/drawable.h"
#include "platform/ui/layout/placement.h"

namespace shabgard {

/// The screen is always at least this large in canvas units, and wider or taller as its shape asks.
inline constexpr Vec2 kCanvasSize{1920, 1080};

/// The top of a tree of boxes. It covers the whole screen, wherever in the scene it hangs; or, in the world,
/// it is a box of its `Rect`'s size at its object's place, upright and never mirrored.
class Canvas : public Drawable {
 public:
  bool world = false;

  Placed onScreen(Vec2 screenSize) const;

  void checkContent(const Node& fields) override;
  void paint(const Painter& painter) override;
  bool overlay() const override { return !world; }

  EXPOSE_DERIVED(Drawable, world)

 private:
  Placed inWorld(const Painter& painter) const;
};

/// Screen pixels to the canvas unit.
float canvasScale(Vec2 screenSize);

}  // namespace shabgard

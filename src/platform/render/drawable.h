#pragma once

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace shabgard {

class Painter;

/// A component that is seen. Lower orders are drawn first, and equal ones in the order of the tree.
class Drawable : public Component {
 public:
  int order = 0;

  /// The painter's space is the one that `object().toWorld()` leads to; for an overlay, screen pixels.
  virtual void paint(const Painter& painter) = 0;
  /// Whether it draws the rest of its object, and all below it, itself.
  virtual bool paintsTree() const { return false; }
  /// Whether it lies on the screen, above the whole world, whatever the camera does.
  virtual bool overlay() const { return false; }

  EXPOSE(order)
};

/// Draws everything on and below `top` but `except`, by order.
void paintTree(const Object& top, const Painter& painter, const Drawable* except = nullptr);
/// As that, with the overlays through `screen`.
void paintTree(const Object& top, const Painter& world, const Painter& screen);

/// Draws the scene through the main camera, and the overlays above it.
void paintScene(const Painter& screen);

/// Makes an object and all below it sort as one thing, so that two figures never interleave their limbs.
/// Within it, orders count only among each other.
class DrawGroup : public Drawable {
 public:
  Color color;  ///< Multiplies all of it.
  /// When set, nothing of it lies further than this from the origin, and it is culled as a whole.
  float radius = 0;

  void paint(const Painter& painter) override;
  bool paintsTree() const override { return true; }

  EXPOSE_DERIVED(Drawable, color, radius)
};

}  // namespace shabgard

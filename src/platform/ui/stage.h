#pragma once

#include "platform/render/drawable.h"

namespace shabgard {

/// A piece of the world inside a screen: the sprites and figures below it are placed in world units from
/// the middle of its box, and drawn at its place in the order of the canvas.
class Stage : public Drawable {
 public:
  // The world's pass leaves all of it to the canvas.
  void paint(const Painter&) override {}
  bool paintsTree() const override { return true; }

  EXPOSE()
};

}  // namespace shabgard

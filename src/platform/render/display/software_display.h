#pragma once

#include <vector>

#include "platform/render/art/bitmap.h"

namespace shabgard {

class Atlas;
struct DrawList;

/// Draws on the processor exactly as a graphics card would: filtered, at sub-pixel places, with premultiplied
/// alpha. SDL's own software renderer can do none of the three. It serves screenshots, and windows that have
/// no accelerated renderer.
class SoftwareDisplay {
 public:
  void draw(const DrawList& list, Atlas& atlas, int width, int height);
  const Bitmap& frame() const { return frame_; }

 private:
  void takeUploads(Atlas& atlas);

  std::vector<Bitmap> pages_;
  int generation_ = 0;
  Bitmap frame_;
};

}  // namespace shabgard

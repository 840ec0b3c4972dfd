#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/art/bitmap.h"
#include "platform/render/display/opaque_rows.h"

namespace shabgard {

class Atlas;
struct DrawList;

/// Draws on the processor exactly as a graphics card would: filtered, at sub-pixel places, with premultiplied
/// alpha. SDL's own software renderer can do none of the three. It serves screenshots, and windows that have
/// no accelerated renderer.
///
/// The frame is cut into bands of rows. A band whose triangles are the same as in the last frame, on pages
/// that nothing was written to since, keeps its pixels; the others are drawn again, side by side on a pool
/// of threads that lives as long as the display, into the one frame that it keeps. In a band, what a later
/// quad covers with opaque colours is not drawn first: only its edges are.
class SoftwareDisplay {
 public:
  SoftwareDisplay();
  ~SoftwareDisplay();

  void draw(const DrawList& list, Atlas& atlas, int width, int height);
  const Bitmap& frame() const { return frame_; }
  /// Of the last frame drawn, the bands drawn again and all of them.
  int bandsDrawn() const { return bandsDrawn_; }
  int bandCount() const;

 private:
  struct Band;
  class Pool;

  /// Whether a page was written to.
  bool takeUploads(Atlas& atlas);
  void sortIntoBands(const DrawList& list);
  void drawBand(const DrawList& list, const Band& band);

  std::vector<Bitmap> pages_;
  OpaqueRows opaque_;
  int generation_ = 0;
  Bitmap frame_;
  std::vector<Band> bands_;
  std::vector<int> dirty_;  ///< The bands to draw this frame.
  int bandsDrawn_ = 0;
  std::unique_ptr<Pool> pool_;
};

}  // namespace shabgard

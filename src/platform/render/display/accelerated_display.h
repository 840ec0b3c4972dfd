#pragma once

#include <vector>

#include "platform/render/paint/draw_list.h"

#include "platform/render/display/opaque_rows.h"
#include "platform/render/display/sdl_surface.h"

namespace shabgard {

class Atlas;

/// Draws through SDL's renderer: a texture for each atlas page and a call for each batch. A large quad that
/// is opaque in part (the sky, a backdrop's plane) is drawn there without blending, clipped to that part, and
/// blended only around it, and a quad that is opaque throughout (a wall's tile) is not blended at all: a
/// software driver then need not read what lies below, and drops what it hides. And a large quad is drawn
/// only where its texels are not all clear, as a backdrop's plane is above its hills.
class AcceleratedDisplay {
 public:
  /// None when the window has no renderer that blends premultiplied colours.
  static std::unique_ptr<AcceleratedDisplay> open(SDL_Window* window);
  explicit AcceleratedDisplay(SdlOwned<SDL_Renderer> renderer) : renderer_(std::move(renderer)) {}

  void present(const DrawList& list, Atlas& atlas);
  /// The longest side of a texture that the renderer takes, in pixels.
  int largestTexture() const;

 private:
  void takeUploads(Atlas& atlas);
  void drawBatch(const DrawList& list, const DrawList::Batch& batch, const Atlas& atlas);
  void drawTriangles(const DrawList& list, const DrawList::Batch& batch, int firstIndex, int indexCount,
                     bool opaque);

  SdlOwned<SDL_Renderer> renderer_;
  std::vector<SdlOwned<SDL_Texture>> pages_;
  int generation_ = 0;
  OpaqueRows opaque_{/*clearCells=*/true};
  PixelRect screen_;
  int calls_ = 0;      ///< Draw calls made in this frame.
  int callsHeld_ = 0;  ///< Of those that it may make, the ones kept for what is still to come.
  std::vector<PixelRect> inked_, blended_;  ///< Parts of a large quad, kept for their memory
};

}  // namespace shabgard

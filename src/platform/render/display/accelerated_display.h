#pragma once

#include <vector>

#include "platform/render/display/sdl_surface.h"

namespace shabgard {

class Atlas;
struct DrawList;

/// Draws through SDL's renderer: a texture for each atlas page and a call for each batch.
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

  SdlOwned<SDL_Renderer> renderer_;
  std::vector<SdlOwned<SDL_Texture>> pages_;
  int generation_ = 0;
};

}  // namespace shabgard

/*
 * Gives SDL's handles single owners that release them through the matching SDL call, and wraps
 * bitmaps as surfaces without copying.
 */
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/render/art/bitmap.h"

namespace shabgard {

struct SdlDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  // SDL destroys a renderer's textures with it, so their owners must go first.
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlOwned = std::unique_ptr<T, SdlDeleter>;

/// Lets SDL read a bitmap where it lies.
inline SdlOwned<SDL_Surface> surfaceOver(const Bitmap& bitmap) {
  // The pixels are only borrowed: the bitmap must outlive the surface, which is null if SDL fails.
  return SdlOwned<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32, bitmap.width * sizeof(Pixel),
      SDL_PIXELFORMAT_RGBA32));
}

}  // namespace shabgard

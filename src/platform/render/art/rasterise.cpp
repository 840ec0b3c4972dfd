/*
 * Has SDL_image render a picture written out as an SVG document, and converts the result to
 * premultiplied pixels.
 */
#include "platform/render/art/rasterise.h"

#include <SDL_image.h>

#include <algorithm>

namespace shabgard {
namespace {

/// Pixels by which the art overlaps each edge, so that rounding leaves no faint seam between tiles.
constexpr float kOverlap = 0.02f;

}  // namespace

Bitmap rasterise(const SvgPicture& art, const SvgPicture& frame, int columns, int rows,
                 const SvgChannels& channels) {
  const float scaleX = (columns + 2 * kOverlap) / frame.width;
  const float scaleY = (rows + 2 * kOverlap) / frame.height;
  const std::string document = art.document(columns, rows, frame.left + kOverlap / scaleX,
                                            frame.top + kOverlap / scaleY, scaleX, scaleY, channels);
  // The stream reads the string's own memory, so `document` must outlive it.
  SDL_RWops* source = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
  SDL_Surface* surface = IMG_LoadSVG_RW(source);
  SDL_RWclose(source);

  Bitmap bitmap(columns, rows);
  // If rendering fails, the caller gets a fully transparent bitmap of the size asked for.
  if (!surface) return bitmap;
  for (int y = 0; y < std::min(rows, surface->h); ++y) {
    const auto* row =
        reinterpret_cast<const Pixel*>(static_cast<const char*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < std::min(columns, surface->w); ++x) {
      const auto [r, g, b, a] = row[x];
      // The surface's colours are not yet multiplied by alpha: (200, 100, 0, 128) becomes (100,
      // 50, 0, 128). Clear pixels stay all zero, so no hidden colour adds light.
      if (a > 0)
        bitmap.at(x, y) = a == 255 ? row[x] : Pixel{scaleByte(r, a), scaleByte(g, a), scaleByte(b, a), a};
    }
  }
  SDL_FreeSurface(surface);
  return bitmap;
}

void cutOut(Bitmap& bitmap, const Bitmap& stencil) {
  for (size_t i = 0; i < bitmap.pixels.size(); ++i) {
    const auto [r, g, b, a] = bitmap.pixels[i];
    const uint8_t keep = stencil.pixels[i].a;
    // Colour shrinks along with alpha to stay premultiplied: under a stencil alpha of 128, opaque
    // white becomes 128 in all four bytes.
    bitmap.pixels[i] = {scaleByte(r, keep), scaleByte(g, keep), scaleByte(b, keep), scaleByte(a, keep)};
  }
}

}  // namespace shabgard

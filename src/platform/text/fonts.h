#pragma once

#include <cstdint>
#include <vector>

struct FT_FaceRec_;

namespace shabgard {

/// One shape of one of the loaded fonts.
struct Glyph {
  uint16_t font = 0;
  uint16_t index = 0;

  bool operator==(const Glyph&) const = default;
};

/// A glyph's coverage, one byte a pixel, top row first.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;  ///< From the pen to the left edge.
  int top = 0;   ///< From the baseline up to the top edge.
  std::vector<uint8_t> coverage;
};

/// Texts are shaped once, at this many pixels to the em, and scaled from there.
inline constexpr int kShapingSize = 128;

/// The first font that has the letter: the Persian one, then the Latin one, then symbols.
uint16_t fontFor(char32_t letter, bool bold);

/// The font, set to `kShapingSize`.
FT_FaceRec_* shapingFace(uint16_t font);

/// Draws a glyph at `size` pixels to the em, grown on all sides by `outline` pixels.
GlyphBitmap rasterise(Glyph glyph, int size, float outline);

}  // namespace shabgard

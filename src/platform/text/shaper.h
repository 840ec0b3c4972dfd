#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace shabgard {

/// A glyph as the shaper places it. Lengths are in 64ths of a pixel at the shaping size.
struct PlacedGlyph {
  std::uint32_t index = 0;  ///< In its font.
  int advance = 0;
  int xOffset = 0;
  int yOffset = 0;
  std::size_t letter = 0;  ///< Which of the codes it comes from.
};

/// Orders the runs of a line, joins its letters and mirrors its brackets: each code is set in its font,
/// and the glyphs come from left to right as they are seen. Empty when the line cannot be shaped.
std::vector<PlacedGlyph> placeGlyphs(const std::vector<std::uint32_t>& codes,
                                     const std::vector<std::uint16_t>& fonts, bool rightToLeft);

}  // namespace shabgard

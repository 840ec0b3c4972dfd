#pragma once

#include <string_view>
#include <vector>

#include "platform/text/fonts.h"

namespace shabgard {

/// A glyph on a line. Lengths are in ems, from the line's left end and its baseline.
struct ShapedGlyph {
  Glyph glyph;
  float x = 0;
  float y = 0;
  float advance = 0;
  size_t letter = 0;  ///< Which code point of the text it stands for.
};

/// One line of joined letters, from left to right as it is seen.
struct ShapedLine {
  std::vector<ShapedGlyph> glyphs;
  float width = 0;
};

/// Whether a text runs from right to left: it does if it holds any Persian letter. Digits do not count,
/// so that "/72" and "-5" stand as they are written.
bool runsRightToLeft(std::u32string_view text);

/// Joins the letters, orders the runs and mirrors the brackets of a text that has no line breaks.
ShapedLine shapeLine(std::u32string_view text, bool rightToLeft, bool bold);

}  // namespace shabgard

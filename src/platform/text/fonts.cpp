/*
 * Opens font files on first use, picks a font for each letter and draws glyphs into coverage
 * bitmaps. One FreeType library, one stroker and one face for each font are shared by all calls,
 * and shaping and drawing may set different sizes on the same face. A face therefore keeps its
 * size only until the next call that asks for it at another.
 */
#include "platform/text/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace shabgard {
namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/noto/";

/// In order of preference, regular and bold by turns.
constexpr std::array kFontFiles = {
    "NotoSansArabic-Regular.ttf",   "NotoSansArabic-Bold.ttf",
    "NotoSans-Regular.ttf",         "NotoSans-Bold.ttf",
    "NotoSansSymbols-Regular.ttf",  "NotoSansSymbols-Bold.ttf",
    "NotoSansSymbols2-Regular.ttf", "NotoSansSymbols2-Regular.ttf",
};
// The step from one file to the next of the same weight: bold tries fonts 1, 3, 5 and 7.
constexpr uint16_t kWeights = 2;
constexpr float kSubpixels = 64;

/// FreeType and the fonts opened so far.
class Fonts {
 public:
  Fonts() {
    if (FT_Init_FreeType(&library_) != 0 || FT_Stroker_New(library_, &stroker_) != 0) {
      throw std::runtime_error("cannot start FreeType");
    }
  }
  ~Fonts() {
    FT_Stroker_Done(stroker_);
    // This also closes the faces opened from the library, so faces_ needs no loop of its own.
    FT_Done_FreeType(library_);
  }

  FT_Face face(uint16_t font, int size) {
    FT_Face& face = faces_.at(font);
    if (!face) {
      const std::string path = std::string(kFontFolder) + kFontFiles[font];
      if (FT_New_Face(library_, path.c_str(), 0, &face) != 0) {
        throw std::runtime_error("cannot open the font " + path);
      }
    }
    if (face->size->metrics.y_ppem != size) FT_Set_Pixel_Sizes(face, 0, size);
    return face;
  }

  void grow(FT_Glyph& shape, float pixels) {
    // The radius is in 64ths of a pixel: an outline of 1.5 pixels is set as 96.
    FT_Stroker_Set(stroker_, static_cast<FT_Fixed>(pixels * kSubpixels), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&shape, stroker_, /*inside=*/false, /*destroy=*/true);
  }

 private:
  FT_Library library_ = nullptr;
  FT_Stroker stroker_ = nullptr;
  std::array<FT_Face, kFontFiles.size()> faces_{};
};

Fonts& fonts() {
  static Fonts instance;
  return instance;
}

}  // namespace

uint16_t fontFor(char32_t letter, bool bold) {
  for (uint16_t font = bold; font < kFontFiles.size(); font += kWeights) {
    // Index 0 means that the font lacks the letter. If all lack it, the first font of the weight
    // is returned and shows its missing glyph.
    if (FT_Get_Char_Index(shapingFace(font), letter) != 0) return font;
  }
  return bold;
}

FT_FaceRec_* shapingFace(uint16_t font) { return fonts().face(font, kShapingSize); }

GlyphBitmap rasterise(Glyph glyph, int size, float outline) {
  FT_Face face = fonts().face(glyph.font, size);
  FT_Glyph shape = nullptr;
  if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING) != 0 || FT_Get_Glyph(face->glyph, &shape) != 0) {
    return {};
  }
  if (outline > 0) fonts().grow(shape, outline);

  GlyphBitmap result;
  if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
    // The conversion has put a bitmap glyph in place of the outline, which makes this cast valid.
    // Had it failed, shape would still hold the outline; either one is freed below.
    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(shape);
    result.width = static_cast<int>(drawn.bitmap.width);
    result.height = static_cast<int>(drawn.bitmap.rows);
    result.left = drawn.left;
    result.top = drawn.top;
    for (int row = 0; row < result.height; ++row) {
      // Rows lie pitch bytes apart, which can be more than the width, so each is copied by itself.
      const uint8_t* first = drawn.bitmap.buffer + row * drawn.bitmap.pitch;
      result.coverage.insert(result.coverage.end(), first, first + result.width);
    }
  }
  FT_Done_Glyph(shape);
  return result;
}

}  // namespace shabgard

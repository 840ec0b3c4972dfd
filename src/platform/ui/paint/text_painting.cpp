/*
 * Draws texts from glyph bitmaps that are made at first use and then found again by key. paintText
 * gets the layout, asks pensOf for the start of each line and rasterSize for the resolution, and
 * then lays down shadow, outline and letters with stamps from stampOf. While the painter is
 * warming, the letters of counters are made as well, and a transparent text is not skipped.
 */
#include <algorithm>
#include <unordered_map>

#include "platform/render/art/bitmap.h"
#include "platform/render/painter.h"
#include "platform/text/text_layout.h"
#include "platform/text/utf8.h"
#include "platform/ui/canvas.h"
#include "platform/ui/paint/painting.h"
#include "platform/ui/text.h"

namespace shabgard {
namespace {

// In ems.
constexpr float kBaselineBelowMiddle = 0.3f;
constexpr float kCaretWidth = 0.08f;

constexpr int kLargestRaster = 400;
constexpr float kOutlineSteps = 2;  ///< To the pixel.
constexpr uint64_t kGlyphKeys = uint64_t{0x91} << 56;
constexpr std::string_view kCounterLetters = "0123456789/+-%:.,";

/// A glyph in the atlas, with its area in pixels from the pen.
struct Stamp {
  Region region;
  Bounds area;
};

/// White, with a clear border so that filtering fades out at the edge.
Bitmap bitmapOf(const GlyphBitmap& glyph) {
  Bitmap bitmap(glyph.width + 2, glyph.height + 2);
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      const uint8_t cover = glyph.coverage[y * glyph.width + x];
      bitmap.at(x + 1, y + 1) = {cover, cover, cover, cover};
    }
  }
  return bitmap;
}

// The outline is rounded to half pixels, so close widths share a bitmap: 1.3 becomes 3 steps, or
// 1.5 pixels. The key packs steps, pixels, font and index into separate bit fields, and each must
// stay within its own or different glyphs would share a picture.
Stamp stampOf(const Painter& painter, Glyph glyph, int pixels, float outline) {
  static std::unordered_map<uint64_t, Bounds> areas;
  const auto steps = static_cast<uint8_t>(std::lround(outline * kOutlineSteps));
  const uint64_t key = kGlyphKeys | uint64_t{steps} << 48 | static_cast<uint64_t>(pixels) << 32 |
                       uint64_t{glyph.font} << 16 | glyph.index;
  if (const Region* known = painter.findBitmap(key)) return {*known, areas[key]};

  const GlyphBitmap drawn = rasterise(glyph, pixels, steps / kOutlineSteps);
  // The area includes the clear border. With left 2, top 10, width 8 and height 12 it runs from
  // (1, -3) to (11, 11). A glyph without width gets an empty area, which paintText skips.
  const Vec2 corner{drawn.left - 1.0f, drawn.top - drawn.height - 1.0f};
  const Vec2 size = drawn.width == 0 ? Vec2{} : Vec2{drawn.width + 2.0f, drawn.height + 2.0f};
  return {painter.addBitmap(key, bitmapOf(drawn)), areas[key] = {corner, corner + size}};
}

/// Pixels to the em: exact for a text at rest on the screen, and in few steps for one that zooms.
int rasterSize(float size, const Painter& painter) {
  const float atRest = canvasScale(painter.screenSize());
  // Rounds the zoom up to a half power of two: 1.1 becomes about 1.41. The 0.05 keeps a tiny
  // rounding error above 1 from costing a whole step. The logarithm needs a positive scale, so
  // callers check pixelsPerUnit first.
  const float zoom = std::exp2(std::ceil(2 * std::log2(painter.pixelsPerUnit() / atRest) - 0.05f) / 2);
  return std::clamp(static_cast<int>(std::lround(size * atRest * zoom)), 1, kLargestRaster);
}

/// Where each line's left end lies on its baseline.
std::vector<Vec2> pensOf(const Text& text, const TextLayout& layout, Bounds box, const Painter& painter) {
  const float top = text.top ? box.max.y : box.center().y + layout.height / 2;
  float baseline = top - (kLineHeight / 2 + kBaselineBelowMiddle) * layout.size;
  std::vector<Vec2> pens;
  for (const ShapedLine& line : layout.lines) {
    // Depends on the order of Align: with 60 to spare, left starts at 0, center at 30 and right at
    // 60.
    const float spare = box.size().x - line.width * layout.size;
    const Vec2 onScreen =
        painter.transform.point({box.min.x + spare * static_cast<float>(text.align) / 2, baseline});
    // The baseline snaps to a whole pixel on the screen and is turned back into canvas units,
    // while x keeps its fraction.
    pens.push_back(painter.transform.inverse().point({onScreen.x, std::round(onScreen.y)}));
    baseline -= kLineSpacing * layout.size;
  }
  return pens;
}

/// Counters change in play (rounds, health, coins): the glyphs that they can take are made with the text's
/// own, in each of its strokes.
void warmDigits(const Text& text, Vec2 size, const Painter& painter) {
  if (painter.pixelsPerUnit() <= 0) return;
  const auto layout = text.layOut(size);
  // Uses the size that the text's own layout arrived at, after any shrinking, so the keys match
  // those that paintText looks up.
  const auto digits = layOutText({std::string(kCounterLetters), layout->size, 0, 0, text.bold, false});
  const int pixels = rasterSize(layout->size, painter);
  const float unitsPerPixel = layout->size / static_cast<float>(pixels);
  for (const ShapedLine& line : digits->lines) {
    for (const ShapedGlyph& glyph : line.glyphs) {
      stampOf(painter, glyph.glyph, pixels, 0);
      if (text.outline > 0 || text.shadow != 0)
        stampOf(painter, glyph.glyph, pixels, text.outline / unitsPerPixel);
    }
  }
}

}  // namespace

void paintText(const Text& text, Vec2 size, const Painter& painter) {
  if (painter.warming) warmDigits(text, size, painter);
  const bool unseen = text.color.a <= 0 && !painter.warming;
  if ((text.text.empty() && !text.caret) || unseen || painter.pixelsPerUnit() <= 0) return;
  const auto layout = text.layOut(size);
  const std::vector<Vec2> pens =
      pensOf(text, *layout, text.padding.inside(Bounds::around({}, size)), painter);
  const int pixels = rasterSize(layout->size, painter);
  // Turns raster pixels into canvas units: at size 36 and 72 pixels it is 0.5, so an outline of 3
  // units is 6 pixels thick.
  const float unitsPerPixel = layout->size / static_cast<float>(pixels);

  const auto paintAll = [&](float outline, float drop, Color color) {
    for (size_t i = 0; i < pens.size(); ++i) {
      for (const ShapedGlyph& glyph : layout->lines[i].glyphs) {
        const Stamp stamp = stampOf(painter, glyph.glyph, pixels, outline / unitsPerPixel);
        const Vec2 pen = pens[i] + Vec2{glyph.x, glyph.y} * layout->size - Vec2{0, drop};
        if (stamp.area.empty()) continue;
        painter.draw(stamp.region,
                     Bounds{pen + stamp.area.min * unitsPerPixel, pen + stamp.area.max * unitsPerPixel},
                     color);
      }
    }
  };
  // Overlapping edges would outlast the letters in a fade, so they fade faster.
  const Color edge =
      text.outlineColor.withAlpha(text.outlineColor.a * text.color.a * text.color.a * painter.tint.a);
  // Painted from back to front. The edge takes the text's alpha twice: at 0.5, with a tint of 1,
  // it keeps a quarter of its own.
  if (text.shadow != 0) paintAll(text.outline, text.shadow, edge);
  if (text.outline > 0) paintAll(text.outline, 0, edge);
  paintAll(0, 0, text.color);

  if (!text.caret) return;
  // The caret stands past the end where typing goes on: the left one for right-to-left text,
  // otherwise the right. Empty text comes here too, so the layout must hold a line even then.
  const float end =
      runsRightToLeft(decodeUtf8(text.text)) ? -kCaretWidth : layout->lines.back().width + kCaretWidth;
  const Vec2 middle = pens.back() + Vec2{end, kBaselineBelowMiddle} * layout->size;
  painter.fill(Bounds::around(middle, Vec2{kCaretWidth, kLineHeight} * layout->size), text.color);
}

}  // namespace shabgard

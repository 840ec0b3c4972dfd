#include "platform/render/display/opaque_rows.h"

#include <algorithm>
#include <cmath>

#include "platform/render/paint/draw_list.h"

namespace shabgard {
namespace {

/// Smaller bitmaps hide too little to be worth a look.
constexpr int kLeastWidth = 1;
constexpr int kLeastRows = 2;

/// The clear parts of bitmaps at least this many texels a side are noted, in cells of so many a side.
constexpr int kLeastInkSide = 128;
constexpr int kInkCell = 32;
/// A sample reads the texels on both sides of it; a sample taken less than a texel outside a cell (as the
/// hardware's interpolation may round it) reads none farther from the cell than this.
constexpr int kInkReach = 2;

bool opaqueRow(const Pixel* row, int width) {
  return std::all_of(row, row + width, [](Pixel pixel) { return pixel.a == 255; });
}

/// The first pixel whose centre lies at or after `from`, and the first after those whose centres lie at or
/// before `to`; a pixel more is given up on each side, for the rounding of the hardware's interpolation.
std::pair<int, int> pixelsWithin(float from, float to) {
  if (from > to) std::swap(from, to);
  return {static_cast<int>(std::ceil(from - 0.5f)) + 1, static_cast<int>(std::floor(to - 0.5f))};
}

}  // namespace

void OpaqueRows::note(const Atlas::Upload& upload) {
  const Bitmap& bitmap = upload.bitmap;
  if (pages_.size() <= static_cast<size_t>(upload.page)) pages_.resize(static_cast<size_t>(upload.page) + 1);
  std::vector<Area>& areas = pages_[static_cast<size_t>(upload.page)];
  // What lay in the bitmap's place is overwritten.
  std::erase_if(areas, [&](const Area& area) {
    return area.x0 < upload.x + bitmap.width && upload.x < area.x1 &&
           area.bitmapTop < upload.y + bitmap.height && upload.y < area.bitmapBottom;
  });
  if (clearCells_) noteInk(upload);
  if (bitmap.width < kLeastWidth || bitmap.height < kLeastRows) return;

  int bestFirst = 0, bestCount = 0;
  for (int y = 0, run = 0; y < bitmap.height; ++y) {
    run = opaqueRow(&bitmap.at(0, y), bitmap.width) ? run + 1 : 0;
    if (run > bestCount) bestFirst = y - run + 1, bestCount = run;
  }
  if (bestCount < kLeastRows) return;
  areas.push_back({upload.x, upload.y + bestFirst, upload.x + bitmap.width, upload.y + bestFirst + bestCount,
                   upload.y, upload.y + bitmap.height});
}

void OpaqueRows::noteInk(const Atlas::Upload& upload) {
  const Bitmap& bitmap = upload.bitmap;
  if (inks_.size() <= static_cast<size_t>(upload.page)) inks_.resize(static_cast<size_t>(upload.page) + 1);
  std::vector<Ink>& inks = inks_[static_cast<size_t>(upload.page)];
  std::erase_if(inks, [&](const Ink& ink) {
    return ink.x0 < upload.x + bitmap.width && upload.x < ink.x1 && ink.y0 < upload.y + bitmap.height &&
           upload.y < ink.y1;
  });
  if (bitmap.width < kLeastInkSide || bitmap.height < kLeastInkSide) return;

  Ink ink{upload.x,
          upload.y,
          upload.x + bitmap.width,
          upload.y + bitmap.height,
          (bitmap.width + kInkCell - 1) / kInkCell,
          (bitmap.height + kInkCell - 1) / kInkCell,
          {}};
  ink.inked.assign(static_cast<size_t>(ink.columns) * ink.rows, false);
  const auto cellsNear = [](int texel, int cells) {
    return std::pair(std::max(0, (texel - kInkReach) / kInkCell),
                     std::min(cells - 1, (texel + kInkReach) / kInkCell));
  };
  for (int y = 0; y < bitmap.height; ++y) {
    const Pixel* row = &bitmap.at(0, y);
    const auto [firstRow, lastRow] = cellsNear(y, ink.rows);
    for (int x = 0; x < bitmap.width; ++x) {
      if (row[x] == Pixel{}) continue;
      const auto [firstColumn, lastColumn] = cellsNear(x, ink.columns);
      for (int r = firstRow; r <= lastRow; ++r) {
        for (int c = firstColumn; c <= lastColumn; ++c)
          ink.inked[static_cast<size_t>(r) * ink.columns + c] = true;
      }
      // The texels up to the next that reaches another cell mark none that this one has not.
      x = std::min(bitmap.width, ((x + kInkReach) / kInkCell + 1) * kInkCell - kInkReach) - 1;
    }
  }
  inks.push_back(std::move(ink));
}

bool OpaqueRows::inkedParts(int page, Atlas::Page size, const Vertex& a, const Vertex& b, const Vertex& c,
                            const Vertex& d, PixelRect within, std::vector<PixelRect>& parts) const {
  if (static_cast<size_t>(page) >= inks_.size() || within.empty()) return false;
  if (a.y != b.y || b.x != c.x || c.y != d.y || d.x != a.x || a.v != b.v || c.v != d.v || b.u != c.u ||
      d.u != a.u || a.x == b.x || a.y == d.y) {
    return false;
  }
  // Texels of the page at the centre of pixel column `x`, and of pixel row `y`.
  const float across = (b.u - a.u) * size.width / (b.x - a.x), down = (d.v - a.v) * size.height / (d.y - a.y);
  const auto sAt = [&](int x) { return a.u * size.width + (x + 0.5f - a.x) * across; };
  const auto tAt = [&](int y) { return a.v * size.height + (y + 0.5f - a.y) * down; };
  // A pixel more than a texel apart would read beyond the reach of its cell.
  constexpr float kMostTexelsAPixel = 1.01f;
  if (std::abs(across) > kMostTexelsAPixel || std::abs(down) > kMostTexelsAPixel) return false;
  const float s0 = std::min(a.u, b.u) * size.width, s1 = std::max(a.u, b.u) * size.width,
              t0 = std::min(a.v, d.v) * size.height, t1 = std::max(a.v, d.v) * size.height;
  // The quad's samples must read its bitmap alone.
  const auto holds = [&](const Ink& ink) {
    return s0 - 0.75f >= ink.x0 && s1 + 0.75f <= ink.x1 && t0 - 0.75f >= ink.y0 && t1 + 0.75f <= ink.y1;
  };
  const std::vector<Ink>& inks = inks_[static_cast<size_t>(page)];
  const auto found = std::ranges::find_if(inks, holds);
  if (found == inks.end()) return false;
  const Ink& ink = *found;

  // Each pixel of `within` falls in the cell that its centre samples, so the parts share no pixel.
  const auto cell = [](float texel, int from, int cells) {
    return std::clamp(static_cast<int>(std::floor((texel - from) / kInkCell)), 0, cells - 1);
  };
  std::vector<int> columns(static_cast<size_t>(within.width()));
  for (int x = within.x0; x < within.x1; ++x)
    columns[static_cast<size_t>(x - within.x0)] = cell(sAt(x), ink.x0, ink.columns);
  const size_t first = parts.size();
  size_t bandFirst = first;  // the parts of the band above, which a band with the same runs extends
  for (int y = within.y0; y < within.y1;) {
    const int row = cell(tAt(y), ink.y0, ink.rows);
    int end = y + 1;
    while (end < within.y1 && cell(tAt(end), ink.y0, ink.rows) == row) ++end;
    const size_t bandStart = parts.size();
    for (int x = within.x0; x < within.x1;) {
      const auto inked = [&](int at) {
        return ink
            .inked[static_cast<size_t>(row) * ink.columns + columns[static_cast<size_t>(at - within.x0)]];
      };
      if (!inked(x)) {
        ++x;
        continue;
      }
      int runEnd = x + 1;
      while (runEnd < within.x1 && inked(runEnd)) ++runEnd;
      parts.push_back({x, y, runEnd, end});
      x = runEnd;
    }
    // The same runs as the band above: one rectangle for both.
    const size_t above = bandStart - bandFirst, here = parts.size() - bandStart;
    const bool same =
        bandStart > first && above == here &&
        std::equal(parts.begin() + static_cast<std::ptrdiff_t>(bandFirst),
                   parts.begin() + static_cast<std::ptrdiff_t>(bandStart),
                   parts.begin() + static_cast<std::ptrdiff_t>(bandStart),
                   [](const PixelRect& p, const PixelRect& q) { return p.x0 == q.x0 && p.x1 == q.x1; });
    if (same) {
      for (size_t i = bandFirst; i < bandStart; ++i) parts[i].y1 = end;
      parts.resize(bandStart);
    } else {
      bandFirst = bandStart;
    }
    y = end;
  }
  return true;
}

const OpaqueRows::Area* OpaqueRows::under(int page, Atlas::Page size, const Vertex& a, const Vertex& b,
                                          const Vertex& c, const Vertex& d, Footprint& footprint) const {
  if (static_cast<size_t>(page) >= pages_.size()) return nullptr;
  // Upright, with u along x and v along y, in one opaque tint.
  if (a.y != b.y || b.x != c.x || c.y != d.y || d.x != a.x || a.v != b.v || c.v != d.v || b.u != c.u ||
      d.u != a.u || a.x == b.x || a.y == d.y || a.u == b.u || a.v == d.v) {
    return nullptr;
  }
  if (a.color.a != 255 || !(a.color == b.color && a.color == c.color && a.color == d.color)) return nullptr;

  footprint = {std::min(a.u, b.u) * size.width, std::min(a.v, d.v) * size.height,
               std::max(a.u, b.u) * size.width, std::max(a.v, d.v) * size.height};
  const Area* best = nullptr;
  float bestOverlap = 0;
  for (const Area& area : pages_[static_cast<size_t>(page)]) {
    const float across = std::min<float>(footprint.s1, area.x1) - std::max<float>(footprint.s0, area.x0);
    const float down = std::min<float>(footprint.t1, area.y1) - std::max<float>(footprint.t0, area.y0);
    if (across > 0 && down > 0 && across * down > bestOverlap) best = &area, bestOverlap = across * down;
  }
  return best;
}

bool OpaqueRows::wholly(int page, Atlas::Page size, const Vertex& a, const Vertex& b, const Vertex& c,
                        const Vertex& d) const {
  Footprint footprint;
  const Area* area = under(page, size, a, b, c, d, footprint);
  // A sample inside the quad reads at most a texel beyond its footprint; a bitmap's one-texel gutter is where
  // that texel lies at its edges. A quarter of a texel is left for the rounding.
  constexpr float kReach = 0.75f;
  return area && footprint.s0 - kReach >= area->x0 && footprint.s1 + kReach <= area->x1 &&
         footprint.t0 - kReach >= area->y0 && footprint.t1 + kReach <= area->y1;
}

PixelRect OpaqueRows::coveredBy(int page, Atlas::Page size, const Vertex& a, const Vertex& b, const Vertex& c,
                                const Vertex& d, PixelRect screen) const {
  Footprint footprint;
  const Area* best = under(page, size, a, b, c, d, footprint);
  if (!best) return {};
  const auto [s0, t0, s1, t1] = footprint;

  // Filtering reads the texels on both sides of a sample: the samples must keep half a texel, and a texel
  // more for the rounding, inside the opaque ones.
  constexpr float kInside = 1.5f;
  const float from_s = std::max<float>(s0, best->x0) + kInside,
              to_s = std::min<float>(s1, best->x1) - kInside;
  const float from_t = std::max<float>(t0, best->y0) + kInside,
              to_t = std::min<float>(t1, best->y1) - kInside;
  if (from_s >= to_s || from_t >= to_t) return {};
  const auto xAt = [&](float s) { return a.x + (s / size.width - a.u) * (b.x - a.x) / (b.u - a.u); };
  const auto yAt = [&](float t) { return a.y + (t / size.height - a.v) * (d.y - a.y) / (d.v - a.v); };
  const auto [x0, x1] = pixelsWithin(xAt(from_s), xAt(to_s));
  const auto [y0, y1] = pixelsWithin(yAt(from_t), yAt(to_t));
  PixelRect covered{std::max(x0, screen.x0), std::max(y0, screen.y0), std::min(x1, screen.x1),
                    std::min(y1, screen.y1)};
  return covered.empty() ? PixelRect{} : covered;
}

}  // namespace shabgard

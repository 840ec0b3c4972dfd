#include "platform/render/display/opaque_rows.h"

#include <algorithm>
#include <cmath>

#include "platform/render/paint/draw_list.h"

namespace shabgard {
namespace {

/// Smaller bitmaps hide too little to be worth a look.
constexpr int kLeastWidth = 1;
constexpr int kLeastRows = 2;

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

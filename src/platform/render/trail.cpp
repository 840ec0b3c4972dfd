/*
 * Records where the object has been and draws that stretch as a chain of quads. `lateUpdate` drops
 * points aged `seconds` or more and adds the present place unless it equals the last one; `paint`
 * joins what is left, oldest first, so width and opacity rise toward the object.
 */
#include "platform/render/trail.h"

#include "platform/clock/game_time.h"
#include "platform/render/art/bitmap.h"
#include "platform/render/painter.h"

namespace shabgard {
namespace {

constexpr uint64_t kRibbonKey = ~uint64_t{2};
constexpr int kRibbonRows = 8;

/// A cut across the ribbon: solid, with a soft edge on either side.
Bitmap ribbonBitmap() {
  Bitmap bitmap(1, kRibbonRows, premultiplied({}));
  bitmap.at(0, 0) = bitmap.at(0, kRibbonRows - 1) = {};
  return bitmap;
}

}  // namespace

void Trail::lateUpdate() {
  const double now = gameTime().now();
  std::erase_if(points_, [&](const Point& point) { return now - point.time >= seconds; });
  const Vec2 at = object().position();
  if (points_.empty() || points_.back().at != at) points_.push_back({at, now});
}

void Trail::paint(const Painter& painter) {
  const Region* known = painter.findBitmap(kRibbonKey);
  const Region ribbon = known ? *known : painter.addBitmap(kRibbonKey, ribbonBitmap());
  // Zero at first, so the oldest end closes to a point. Later quads reuse the previous cut's
  // offset, so neighbours meet without a gap.
  Vec2 lastSide;
  for (size_t i = 1; i < points_.size(); ++i) {
    const Vec2 from = points_[i - 1].at, to = points_[i].at;
    // A point 0.05 s old with `seconds` at 0.2 has freshness 0.75; at width 0.5 its half-width is
    // 0.1875.
    const float freshness = clamp01(1 - static_cast<float>(gameTime().now() - points_[i].time) / seconds);
    const Vec2 along = (to - from).normalized();
    const Vec2 side = Vec2{-along.y, along.x} * (width / 2 * freshness);
    painter.drawQuad(ribbon, {from - lastSide, to - side, to + side, from + lastSide},
                     color.withAlpha(color.a * freshness), additive);
    lastSide = side;
  }
}

}  // namespace shabgard

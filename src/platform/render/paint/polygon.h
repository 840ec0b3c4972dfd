#pragma once

#include <algorithm>
#include <span>

#include "platform/render/painter.h"

namespace shabgard {

/// A convex piece of a picture on its way to the draw list.
class Painter::Polygon {
 public:
  /// Enough for an outline of sixteen points that is cut by two rectangles.
  static constexpr int kCapacity = 24;

  struct Corner {
    Vec2 at;
    Vec2 onPicture;  ///< 0 to 1, y up.
  };

  explicit Polygon(std::span<const Vec2> outline) {
    for (const Vec2 point : outline) add({point, {}});
  }
  explicit Polygon(const Bounds& area) {
    add({area.min, {0, 0}});
    add({{area.max.x, area.min.y}, {1, 0}});
    add({area.max, {1, 1}});
    add({{area.min.x, area.max.y}, {0, 1}});
  }
  Polygon(const Polygon& other) : count_(other.count_) { std::copy_n(other.corners_, count_, corners_); }

  std::span<Corner> corners() { return {corners_, corners_ + count_}; }
  std::span<const Corner> corners() const { return {corners_, corners_ + count_}; }

  Bounds bounds() const {
    if (count_ == 0) return {};
    Bounds result{corners_[0].at, corners_[0].at};
    for (int i = 1; i < count_; ++i) result = result.including(corners_[i].at);
    return result;
  }

  /// Lays the part `source` of the picture over `area`.
  void map(const Bounds& area, const Bounds& source = {{0, 0}, {1, 1}}) {
    const Vec2 scale{source.size().x / area.size().x, source.size().y / area.size().y};
    for (Corner& corner : corners()) corner.onPicture = source.min + (corner.at - area.min) * scale;
  }

  void cutTo(const Bounds& area) {
    cut(&Vec2::x, area.min.x, 1);
    cut(&Vec2::x, area.max.x, -1);
    cut(&Vec2::y, area.min.y, 1);
    cut(&Vec2::y, area.max.y, -1);
  }

 private:
  void add(Corner corner) {
    if (count_ < kCapacity) corners_[count_++] = corner;
  }

  /// Keeps what lies on the `side` (1 above, -1 below) of `limit` along one axis.
  void cut(float Vec2::*axis, float limit, float side) {
    if (std::all_of(corners_, corners_ + count_,
                    [&](const Corner& corner) { return (corner.at.*axis - limit) * side >= 0; })) {
      return;  // as most tiles and quads are
    }
    const Polygon whole = *this;
    count_ = 0;
    for (int i = 0; i < whole.count_; ++i) {
      const Corner& from = whole.corners_[i];
      const Corner& to = whole.corners_[(i + 1) % whole.count_];
      const float fromDepth = (from.at.*axis - limit) * side, toDepth = (to.at.*axis - limit) * side;
      if (fromDepth >= 0) add(from);
      if (fromDepth * toDepth >= 0) continue;
      const float fraction = fromDepth / (fromDepth - toDepth);
      Corner crossing{mix(from.at, to.at, fraction), mix(from.onPicture, to.onPicture, fraction)};
      crossing.at.*axis = limit;
      add(crossing);
    }
  }

  union {  // left uninitialised: thousands are made in a frame
    Corner corners_[kCapacity];
  };
  int count_ = 0;
};

}  // namespace shabgard

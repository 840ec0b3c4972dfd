#pragma once

#include "platform/render/drawable.h"

namespace shabgard {

/// A ribbon along the way that its object has just come, which narrows and fades toward its end.
class Trail : public Drawable {
 public:
  static constexpr int kUsualOrder = 29;

  Color color;
  float width = 0.5f;
  float seconds = 0.2f;
  bool additive = false;

  Trail() { order = kUsualOrder; }
  void disable() override { points_.clear(); }
  void lateUpdate() override;
  void paint(const Painter& painter) override;

  EXPOSE_DERIVED(Drawable, color, width, seconds, additive)

 private:
  struct Point {
    Vec2 at;
    double time;
  };

  std::vector<Point> points_;  ///< The oldest first.
};

}  // namespace shabgard

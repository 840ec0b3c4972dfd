/*
 * Moves content within a view and lets it glide. Drags shift the offset at once and add up until
 * update turns them into a speed, which carries the content on after release. Offsets are clamped
 * to the range that contentArea measured last.
 */
#include "platform/ui/scroll.h"

#include <algorithm>
#include <utility>

#include "platform/clock/game_time.h"
#include "platform/ui/layout/measure.h"
#include "platform/ui/layout/placement.h"
#include "platform/ui/touch/touches.h"

namespace shabgard {
namespace {

constexpr float kGlideSeconds = 0.35f;     ///< In which a glide loses two thirds of its speed.
constexpr float kVelocitySeconds = 0.04f;  ///< Over which a finger's speed is averaged.
constexpr float kRestingSpeed = 10;

/// The least shift that brings the span of an item within that of the view.
float shiftInto(float itemMin, float itemMax, float viewMin, float viewMax) {
  // An item too large for the view is centred. Otherwise, one from 90 to 130 in a view from 0 to
  // 100 moves by -30.
  if (itemMax - itemMin > viewMax - viewMin) return (viewMin + viewMax - itemMin - itemMax) / 2;
  return std::max(viewMin - itemMin, 0.0f) + std::min(viewMax - itemMax, 0.0f);
}

}  // namespace

Bounds Scroll::contentArea(Vec2 view) {
  const Vec2 room{axis == Axis::Vertical ? view.x : kUnbounded,
                  axis == Axis::Horizontal ? view.y : kUnbounded};
  const Vec2 excess = along(axis, contentSize(object(), room) - view);
  range_ = {std::max(excess.x, 0.0f), std::max(excess.y, 0.0f)};
  // Clamps the offset again, as the content may have shrunk. For content 1000 high in a view of
  // 400 the range is 600, and at offset 0 the area runs from -800 to 200, level with the view's
  // top.
  scrollBy({});
  return {-view / 2 - range_ + offset, view / 2 + offset};
}

void Scroll::scrollBy(Vec2 distance) {
  offset = {std::clamp(offset.x + distance.x, 0.0f, range_.x),
            std::clamp(offset.y + distance.y, 0.0f, range_.y)};
}

void Scroll::reveal(const Object& inner) {
  const auto view = placeOnScreen(object(), touches().screenSize());
  // Placing the inner object also measures this list afresh, so the scroll below uses a current
  // range.
  const auto item = placeOnScreen(inner, touches().screenSize());
  if (!view || !item) return;
  const Bounds from = item->onScreen();
  const Bounds into = view->onScreen();
  velocity_ = {};
  scrollBy(view->frame.inverse().direction({shiftInto(from.min.x, from.max.x, into.min.x, into.max.x),
                                            shiftInto(from.min.y, from.max.y, into.min.y, into.max.y)}));
}

bool Scroll::takes(Vec2 drag) const {
  return std::abs(drag.x) > std::abs(drag.y) ? range_.x > 0 : range_.y > 0;
}

void Scroll::grab() {
  held_ = true;
  velocity_ = dragged_ = {};
}

void Scroll::drag(Vec2 distance) {
  scrollBy(distance);
  dragged_ += distance;
}

void Scroll::update() {
  const float elapsed = gameTime().realFrameTime();
  if (elapsed <= 0) return;
  const Vec2 dragged = std::exchange(dragged_, {});
  // A finger held still averages in zero, so resting before release stops the glide. A drag made
  // just before release still counts.
  if (held_ || dragged != Vec2{}) {
    velocity_ = mix(velocity_, dragged / elapsed, elapsed / kVelocitySeconds);
  } else if (velocity_.length() > kRestingSpeed) {
    scrollBy(velocity_ * elapsed);
    velocity_ *= std::exp(-elapsed / kGlideSeconds);
  }
}

}  // namespace shabgard

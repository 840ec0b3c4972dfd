/*
 * Paints images and scroll bars around the painter's origin. For an image, areaOf chooses the
 * rectangle that the whole picture would cover, and a partial fill is then cut out of it as
 * outlines in the unit square, from keptBy for straight fills and rimAt for the clock.
 */
#include <algorithm>

#include "platform/render/painter.h"
#include "platform/ui/image.h"
#include "platform/ui/paint/painting.h"
#include "platform/ui/scroll.h"

namespace shabgard {
namespace {

constexpr float kBarWidth = 6;
constexpr float kShortestBar = 48;
constexpr Color kBarColor{1, 1, 1, 0.3f};

// A 200 by 100 picture in a 100 by 100 box has the ratios 0.5 and 1: fitting inside gives 100 by
// 50, covering gives 200 by 100, which paintImage clips to the box.
Bounds areaOf(const Image& image, Vec2 box) {
  if (!image.picture || image.picture.sliced() || image.fit == Fit::Stretch) return Bounds::around({}, box);
  const Vec2 own = image.picture.size();
  const auto [inside, cover] = std::minmax({box.x / own.x, box.y / own.y});
  return Bounds::around({}, own * (image.fit == Fit::Cover ? cover : inside));
}

/// The part of the unit square that a straight fill keeps.
Bounds keptBy(FillFrom side, float share) {
  // A share of 0.3 from the right keeps x from 0.7 to 1.
  return {{side == FillFrom::Right ? 1 - share : 0, side == FillFrom::Top ? 1 - share : 0},
          {side == FillFrom::Left ? share : 1, side == FillFrom::Bottom ? share : 1}};
}

/// Where the hand of a clock meets the edge of the unit square, `turns` anticlockwise from the top.
Vec2 rimAt(float turns) {
  const Vec2 hand = Vec2::atAngle(90 + 360 * turns);
  return Vec2{0.5f, 0.5f} + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

void paintImage(const Image& image, Vec2 size, const Painter& whole) {
  // A copy, so that the clip does not stay on the caller's painter.
  Painter painter = whole;
  if (image.fit == Fit::Cover) painter.clipTo(Bounds::around({}, size));
  const Bounds area = areaOf(image, size);
  const float share = clamp01(image.fill);
  const auto drawPart = [&](std::initializer_list<Vec2> outline) {
    painter.drawPart(image.picture, area, {outline.begin(), outline.size()}, image.color, image.material);
  };

  if (image.picture && share == 1) {
    painter.draw(image.picture, area, image.color, image.material);
  } else if (image.fillFrom == FillFrom::Clock) {
    constexpr float kEighth = 0.125f;
    // The square's corners lie at odd eighths, so no wedge cuts across one. A share of 0.3 gives
    // wedges ending at 0.125, 0.25 and 0.3.
    for (float turns = 0; turns < share; turns += kEighth) {
      drawPart({{0.5f, 0.5f}, rimAt(turns), rimAt(std::min(turns + kEighth, share))});
    }
  } else if (share > 0) {
    const auto [low, high] = keptBy(image.fillFrom, share);
    drawPart({low, {high.x, low.y}, high, {low.x, high.y}});
  }
}

void paintScrollBar(const Scroll& scroll, Vec2 size, const Painter& painter) {
  // How far from its start the bar lies, and how long it is.
  const auto barOf = [](float view, float range, float offset) {
    // A view of 400 with a range of 400 gives a bar of 200; at offset 200 its gap is 100. The
    // range must be above zero, which both callers check.
    const float length = std::max(view * view / (view + range), kShortestBar);
    return std::pair{(view - length) * offset / range, length};
  };
  const Vec2 half = size / 2;
  if (scroll.range().y > 0) {
    const auto [gap, length] = barOf(size.y, scroll.range().y, scroll.offset.y);
    painter.fill({{-half.x, half.y - gap - length}, {kBarWidth - half.x, half.y - gap}}, kBarColor);
  }
  if (scroll.range().x > 0) {
    const auto [gap, length] = barOf(size.x, scroll.range().x, scroll.offset.x);
    painter.fill({{half.x - gap - length, -half.y}, {half.x - gap, kBarWidth - half.y}}, kBarColor);
  }
}

}  // namespace shabgard

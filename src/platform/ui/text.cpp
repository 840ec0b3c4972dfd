#include "platform/ui/text.h"

#include <algorithm>

#include "platform/core/strings.h"
#include "platform/text/text_layout.h"

namespace shabgard {
namespace {

/// Whole units, so that rounding in the boxes above does not make a new layout of the same text.
float limitOf(float room) { return room == kUnbounded ? 0 : std::max(std::round(room), 1.0f); }

}  // namespace

void Text::setText(float value) { text = toText(value); }

std::shared_ptr<const TextLayout> Text::layOut(Vec2 box) const {
  const Vec2 room = box - padding.total();
  return layOutText({text, size, limitOf(room.x), limitOf(room.y), bold, wrap});
}

Vec2 Text::naturalSize(Vec2 room) const {
  const auto layout = layOut(room);
  return Vec2{std::ceil(layout->width), std::ceil(layout->height)} + padding.total();
}

}  // namespace shabgard

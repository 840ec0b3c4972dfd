/*
 * Finds the size of an object's box from its `Rect`, the room on offer and, where needed, its
 * content. `boxSize` and `contentSize` call each other down the tree through `outerSize`, and
 * children that are floating, hidden or canvases are passed over. A shared flag, raised by
 * `PlacingHidden`, lets hidden ones count.
 */
#include "platform/ui/layout/measure.h"

#include <algorithm>

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout/layouts.h"
#include "platform/ui/text.h"

namespace shabgard {
namespace {

bool sizedByContent(Length length, float room) {
  return length.kind == Length::Kind::Auto || (length.kind == Length::Kind::Share && room == kUnbounded);
}

float resolve(Length length, float room) {
  // Margins wider than the room make it negative; a share of that is 0.
  return length.kind == Length::Kind::Units ? length.value : std::max(room, 0.0f) * length.value;
}

}  // namespace

const Rect& rectOf(const Object& object) {
  static const Rect kFilling;
  const Rect* own = object.get<Rect>();
  return own ? *own : kFilling;
}

namespace {
bool placingHidden = false;
}  // namespace

bool takesPart(const Object& child) { return (child.activeSelf() || placingHidden) && !child.get<Canvas>(); }

// The earlier value is kept so that the end of an inner one does not end an outer one.
PlacingHidden::PlacingHidden() : was_(placingHidden) { placingHidden = true; }
PlacingHidden::~PlacingHidden() { placingHidden = was_; }

Vec2 contentSize(const Object& object, Vec2 room) {
  // The order is a priority: an enabled layout hides the text, and a text hides children and
  // picture.
  if (const Layout* layout = enabledOn<Layout>(object)) return layout->naturalSize(room);
  if (const Text* text = object.get<Text>()) return text->naturalSize(room);

  Vec2 largest;
  for (const auto& child : object.children()) {
    if (!takesPart(*child) || rectOf(*child).floating) continue;
    const Vec2 size = outerSize(*child, room);
    largest = {std::max(largest.x, size.x), std::max(largest.y, size.y)};
  }
  const Image* image = object.get<Image>();
  // The picture's own size counts only when the children ask for none.
  return image && image->picture && largest == Vec2{} ? image->picture.size() : largest;
}

Vec2 boxSize(const Object& object, Vec2 room) {
  const Rect& rect = rectOf(object);
  // Margins come off first and are not in the result; `outerSize` adds them back.
  room -= rect.margin.total();
  const bool autoWidth = sizedByContent(rect.size.width, room.x);
  const bool autoHeight = sizedByContent(rect.size.height, room.y);

  // A text wraps and shrinks within the room; children are measured at their own length.
  const Vec2 open = object.get<Text>() ? room : Vec2{kUnbounded, kUnbounded};
  const Vec2 limit{autoWidth ? open.x : resolve(rect.size.width, room.x),
                   autoHeight ? open.y : resolve(rect.size.height, room.y)};
  if (!autoWidth && !autoHeight) return limit;

  Vec2 content = contentSize(object, limit);
  // What is too wide for the room may wrap, and is then taller.
  if (autoWidth && autoHeight && content.x > room.x) content = contentSize(object, {room.x, limit.y});
  // Only sizes taken from content are cut to the room; a size in units may exceed it.
  return {autoWidth ? std::min(content.x, room.x) : limit.x,
          autoHeight ? std::min(content.y, room.y) : limit.y};
}

}  // namespace shabgard

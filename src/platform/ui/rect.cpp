/*
 * Reads box measures from content and turns anchors into positions. The readers accept short forms
 * and fail on anything else.
 */
#include "platform/ui/rect.h"

#include "platform/content/reading.h"
#include "platform/core/strings.h"

namespace shabgard {

Insets Insets::fromContent(const Node& node) {
  std::vector<float> sides;
  for (const Node& side : node.flattened()) sides.push_back(side.as<float>());
  if (sides.size() == 1) return {sides[0], sides[0], sides[0], sides[0]};
  // The pair is [sides, top and bottom], so [10, 20] gives 20 at the top and 10 at the right.
  if (sides.size() == 2) return {sides[1], sides[0], sides[1], sides[0]};
  if (sides.size() == 4) return {sides[0], sides[1], sides[2], sides[3]};
  node.fail("expected one number, [sides, top and bottom] or [top, right, bottom, left]");
}

Length Length::fromContent(const Node& node) {
  const std::string_view text = node.text();
  if (text == "fill") return {};
  if (text == "auto") return {Kind::Auto, 0};
  const bool share = text.ends_with('%');
  // The flag counts as one character, so "50%" is read as 50 and stored as 0.5.
  const auto number = parseFloat(text.substr(0, text.size() - share));
  if (!number) node.fail(concat("expected a number, a percentage, fill or auto, found '", text, "'"));
  return share ? Length{Kind::Share, *number / 100} : Length{Kind::Units, *number};
}

BoxSize BoxSize::fromContent(const Node& node) {
  const Node::Items sides = node.flattened();
  if (sides.empty() || sides.size() > 2) node.fail("expected [width, height]");
  return {Length::fromContent(sides.front()), Length::fromContent(sides.back())};
}

void Rect::setOffsets(Vec2 offset) {
  // An empty size means the full share on both axes.
  size = {};
  margin = {};
  centered = false;
  object().setLocalPosition(offset);
}

// Needs the enum's order, rows of three from the bottom up: TopRight is 8, which gives (0.5, 0.5).
Vec2 Rect::anchorPoint() const {
  const int index = static_cast<int>(anchor);
  return Vec2{static_cast<float>(index % 3 - 1), static_cast<float>(index / 3 - 1)} / 2;
}

}  // namespace shabgard

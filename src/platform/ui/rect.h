#pragma once

#include <array>
#include <limits>

#include "platform/core/bounds.h"
#include "platform/scene/component.h"

namespace shabgard {

/// The room along an axis that has no end, such as the length of a scrolling list.
inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

/// Space kept free on four sides. In content: `all`, `[sides, topAndBottom]` or `[top, right, bottom, left]`.
struct Insets {
  float top = 0;
  float right = 0;
  float bottom = 0;
  float left = 0;

  static Insets fromContent(const Node& node);
  Vec2 total() const { return {left + right, top + bottom}; }
  Bounds inside(Bounds outer) const { return {outer.min + Vec2{left, bottom}, outer.max - Vec2{right, top}}; }
};

/// One side of a box. In content: canvas units, `50%` or `fill` of the room, or `auto` for what it holds.
struct Length {
  enum class Kind { Units, Share, Auto };

  Kind kind = Kind::Share;
  float value = 1;

  static Length fromContent(const Node& node);
};

/// `[width, height]`, or one length for both.
struct BoxSize {
  Length width;
  Length height;

  static BoxSize fromContent(const Node& node);
};

enum class Anchor { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };
constexpr std::array<std::string_view, 9> enumNames(Anchor) {
  return {"bottom-left", "bottom", "bottom-right", "left", "center", "right", "top-left", "top", "top-right"};
}

/// The box of an object on a canvas. It takes its size, goes to its anchor within its parent's box (or the
/// slot that a layout gives it), and is then moved by the object's position. An object without one fills
/// its parent.
class Rect : public Component {
 public:
  Anchor anchor = Anchor::Center;
  BoxSize size;
  Insets margin;
  bool centered = false;  ///< Its middle stands on the anchor, in place of its own edge or corner.
  bool floating = false;  ///< The parent's layout passes it over.
  float reach = 0;        ///< How far beyond the box it takes touches.

  void setSize(Vec2 units) { size = {{Length::Kind::Units, units.x}, {Length::Kind::Units, units.y}}; }
  /// Makes the box its parent's whole area, shifted by `offset`.
  void setOffsets(Vec2 offset);
  /// Where the anchor lies in a box, from -0.5 to 0.5 on each axis.
  Vec2 anchorPoint() const;

  EXPOSE(anchor, size, margin, centered, floating, reach, setSize)
};

}  // namespace shabgard

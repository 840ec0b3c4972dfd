#pragma once

#include "platform/ui/rect.h"

namespace shabgard {

/// Shares its object's box out among the shown children, from the right and from the top. Each child then
/// sizes and anchors itself within its slot.
class Layout : public Component {
 public:
  Insets padding;

  /// The size that holds all children; an axis of `room` may be unbounded.
  virtual Vec2 naturalSize(Vec2 room) const = 0;
  /// One slot for each of `members()`.
  virtual std::vector<Bounds> slots(Bounds area) const = 0;
  std::vector<Object*> members() const;

  EXPOSE(padding)
};

enum class Flow { Column, Row };
constexpr std::array<std::string_view, 2> enumNames(Flow) { return {"column", "row"}; }

enum class Pack { Start, Center, End };
constexpr std::array<std::string_view, 3> enumNames(Pack) { return {"start", "center", "end"}; }

/// A column or a row. Children that fill share what the others leave; when there is too little room, the
/// longest of `auto` size give way.
class Stack : public Layout {
 public:
  Flow flow = Flow::Column;
  float gap = 16;
  Pack pack = Pack::Start;  ///< Where the children go when room is left over.

  Vec2 naturalSize(Vec2 room) const override;
  std::vector<Bounds> slots(Bounds area) const override;

  EXPOSE_DERIVED(Layout, flow, gap, pack)

 private:
  /// Turns (x, y) into (along, across), and back.
  Vec2 turned(Vec2 size) const { return flow == Flow::Row ? size : Vec2{size.y, size.x}; }
  std::vector<float> lengths(const std::vector<Object*>& children, Vec2 room) const;
};

/// Rows of equal cells, centred as a block.
class Grid : public Layout {
 public:
  Vec2 cell{240, 240};
  Vec2 gap{16, 16};
  int columns = 0;  ///< 0 takes as many as fit.

  Vec2 naturalSize(Vec2 room) const override;
  std::vector<Bounds> slots(Bounds area) const override;

  EXPOSE_DERIVED(Layout, cell, gap, columns)

 private:
  int columnsIn(float width, int cells) const;
};

}  // namespace shabgard

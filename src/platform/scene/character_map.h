#pragma once

#include <string>
#include <vector>

#include "platform/content/node.h"
#include "platform/core/vec2.h"

namespace shabgard {

/// A level drawn as text, one character a cell. Columns count from the left and rows from the bottom.
/// The middle of the bottom edge of the cell marked `@` is the origin; without one it is the drawing's
/// bottom left corner. A line of `~~~` ends a strip: the next strip continues the map to the right, with
/// their bottom rows level, so that a long level fits an editor's window.
class CharacterMap {
 public:
  static constexpr char kOrigin = '@';
  static constexpr char kEmpty = ' ';  ///< A `.` in the drawing reads as this too.

  static CharacterMap fromContent(const Node& drawing);

  int columns() const { return columns_; }
  int rows() const { return static_cast<int>(rows_.size()); }
  /// Outside the map everything is empty.
  char at(int column, int row) const;

  /// The bottom left corner of a cell, for cells `cell` units wide and high.
  Vec2 corner(int column, int row, float cell) const {
    return (Vec2{static_cast<float>(column), static_cast<float>(row)} - origin_) * cell;
  }

 private:
  void appendStrip(const std::vector<std::string_view>& lines);

  std::vector<std::string> rows_;
  int columns_ = 0;
  Vec2 origin_;
};

}  // namespace shabgard

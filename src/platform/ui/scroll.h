#pragma once

#include <array>

#include "platform/core/bounds.h"
#include "platform/ui/pointer.h"

namespace shabgard {

enum class Axis { Both, Horizontal, Vertical };
constexpr std::array<std::string_view, 3> enumNames(Axis) { return {"both", "horizontal", "vertical"}; }

/// `vector` without the part that the axis does not allow.
constexpr Vec2 along(Axis axis, Vec2 vector) {
  return {axis == Axis::Vertical ? 0 : vector.x, axis == Axis::Horizontal ? 0 : vector.y};
}

/// Shows its children through its box, as far as they are dragged; they glide on when let go. With a layout
/// on the same object it is a list. It starts at the top and at the right.
class Scroll : public PointerTarget {
 public:
  Axis axis = Axis::Vertical;
  Vec2 offset;  ///< How far the content has moved right and up.

  void toStart() { offset = velocity_ = {}; }
  /// Moves the least that brings an object below it into view.
  void reveal(const Object& inner);
  void scrollBy(Vec2 distance);

  /// Whether a drag in that direction is for this list.
  bool takes(Vec2 drag) const;
  void grab();
  void drag(Vec2 distance);
  void letGo() { held_ = false; }
  void update() override;

  /// Where the content lies around a box of that size; also works out how far it can go.
  Bounds contentArea(Vec2 view);
  Vec2 range() const { return range_; }

  EXPOSE(axis, offset, toStart)

 private:
  Vec2 range_;
  Vec2 velocity_;
  Vec2 dragged_;  ///< In this frame.
  bool held_ = false;
};

}  // namespace shabgard

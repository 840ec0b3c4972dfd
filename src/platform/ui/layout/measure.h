#pragma once

#include "platform/ui/rect.h"

namespace shabgard {

/// The object's own rect, or else one that fills the parent.
const Rect& rectOf(const Object& object);

/// The size of an object's box when it is offered `room`. Along an unbounded axis a box that would fill
/// takes the size of what it holds.
Vec2 boxSize(const Object& object, Vec2 room);

/// The box with its margins.
inline Vec2 outerSize(const Object& object, Vec2 room) {
  return boxSize(object, room) + rectOf(object).margin.total();
}

/// What the object's layout, text, children or picture need, with `room` as the limit.
Vec2 contentSize(const Object& object, Vec2 room);

/// Whether a child is laid out by its parent: it is shown, and is no canvas of its own.
bool takesPart(const Object& child);

/// While one lives, hidden children are laid out as if they were shown: to find the sizes at which a canvas
/// can show its pictures and texts, so that they are rasterised before they are needed.
class PlacingHidden {
 public:
  PlacingHidden();
  ~PlacingHidden();
  PlacingHidden(const PlacingHidden&) = delete;
  PlacingHidden& operator=(const PlacingHidden&) = delete;

 private:
  bool was_;
};

/// The object's `T`, unless that is disabled.
template <class T>
T* enabledOn(const Object& object) {
  T* component = object.get<T>();
  return component && component->enabled() ? component : nullptr;
}

}  // namespace shabgard

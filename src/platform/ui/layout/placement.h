#pragma once

// Where the objects of a canvas stand. Nothing is remembered between frames, so nothing can go stale;
// hidden branches and rows that are scrolled out of view cost next to nothing.

#include <optional>
#include <vector>

#include "platform/core/affine.h"
#include "platform/core/bounds.h"
#include "platform/core/color.h"

namespace shabgard {

class Canvas;
class Object;

/// An object's box as it stands on the screen, whose pixels count from the lower left corner.
struct Placed {
  Object* object = nullptr;
  Affine frame;  ///< From canvas units around the box's middle to the screen.
  Vec2 size;
  Bounds clip;  ///< The part of the screen that it may show in.
  Color tint;

  Bounds box() const { return Bounds::around({}, size); }
  /// The upright rectangle around the box, on the screen.
  Bounds onScreen() const;
};

/// The box as its object's button, fade and entrance make it look just now.
Placed restyled(Placed placed);

/// Adds `root` and all that shows below it to `placed`, back to front.
void placeTree(const Placed& root, std::vector<Placed>& placed);

/// Everything on the screen's canvases, back to front.
std::vector<Placed> placeScreen(Vec2 screenSize);

/// Where one object stands, even if it is scrolled out of view; nothing if it is hidden or on no canvas.
std::optional<Placed> placeOnScreen(const Object& object, Vec2 screenSize);

}  // namespace shabgard

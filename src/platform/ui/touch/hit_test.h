#pragma once

#include <vector>

#include "platform/ui/layout/placement.h"
#include "platform/ui/pointer.h"

namespace shabgard {

/// The enabled components of an object that take touches.
std::vector<PointerTarget*> targetsOn(const Object& object);

/// The frontmost control at a point of the screen, or none.
const Placed* controlAt(const std::vector<Placed>& screen, Vec2 point);

/// The frontmost control that names the key and is not covered, or none.
const Placed* controlForKey(const std::vector<Placed>& screen, Key key);

}  // namespace shabgard

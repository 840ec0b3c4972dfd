#pragma once

#include "platform/scene/component.h"

namespace shabgard {

/// A piece of the world inside a screen: the sprites and figures below it are placed in world units from
/// the middle of its box, and drawn at its place in the order of the canvas.
class Stage : public Component {};

}  // namespace shabgard

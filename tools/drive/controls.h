#pragma once

// Finds what a script names on the screen.

#include <string>
#include <vector>

#include "drive/line.h"
#include "platform/core/vec2.h"

namespace shabgard {

/// The middle of the control with that path or visible text, once it is scrolled into view. A path may
/// leave out names, except the last. Of several that fit, one that a finger reaches is preferred.
Vec2 aimAt(const Word& target);

/// The paths of the controls that a finger can press, if need be after scrolling.
std::vector<std::string> pressableControls();

/// The texts on active objects that are enabled and not empty.
std::vector<std::string> visibleTexts();

}  // namespace shabgard

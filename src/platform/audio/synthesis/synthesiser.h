#pragma once

#include <vector>

#include "platform/audio/synthesis/recipe.h"

namespace shabgard::synthesis {

inline constexpr int kSampleRate = 44100;

/// Makes a recipe's sound: mono, within -1..1, the same every time. Safe to call from any thread.
std::vector<float> synthesise(const Recipe& recipe);

}  // namespace shabgard::synthesis

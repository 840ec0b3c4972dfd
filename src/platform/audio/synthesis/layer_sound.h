#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/synthesis/recipe.h"

namespace shabgard::synthesis {

/// Seconds for which a layer sounds when it plays a note of the given length.
float layerLength(const Layer& layer, float noteLength);

/// The samples of one layer playing one note, at `rate` samples a second.
std::vector<float> soundLayer(const Layer& layer, const Note& note, float rate, uint32_t seed);

}  // namespace shabgard::synthesis

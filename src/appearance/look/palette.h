#pragma once

#include <optional>
#include <string_view>

#include "platform/core/color.h"

namespace shabgard {

/// What a look colour is put on. Each has a black of its own.
enum class Dyed { Face, Tattoo, Armor };

/// The colour of a name of the look palette; nothing for any other text.
std::optional<Color> lookColor(std::string_view name, Dyed target);

/// Nothing outside the table of skin tones.
std::optional<Color> skinToneColor(int tone);

}  // namespace shabgard

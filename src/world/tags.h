#pragma once

#include <string_view>

#include "hero/tags.h"

namespace shabgard::tags {

inline constexpr std::string_view kGround = "GR";
inline constexpr std::string_view kEnemy = "Enemy";
inline constexpr std::string_view kRangedEnemy = "enemyarrow";

}  // namespace shabgard::tags

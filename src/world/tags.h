#pragma once

#include <string_view>

#include "hero/tags.h"

namespace shabgard::tags {

inline constexpr std::string_view kGround = "GR";
inline constexpr std::string_view kEnemy = "Enemy";
inline constexpr std::string_view kRangedEnemy = "enemyarrow";
inline constexpr std::string_view kEnemyFire = "fire_en";  ///< Burns the enemies who stand in it.
inline constexpr std::string_view kWatcher = "watcher";         ///< A stealth guard, camera or drone.
inline constexpr std::string_view kCountsAsHero = "watchdead";  ///< What guards raise the alarm at, as at him.

}  // namespace shabgard::tags

#pragma once

#include <string_view>

/// The tags that code looks objects up by or tests for.
namespace shabgard::tags {

// The hero.
inline constexpr std::string_view kHero = "Player";  ///< Only while he lives.
inline constexpr std::string_view kDeadHero = "dead";
inline constexpr std::string_view kUpperBody = "PlayerBody";
inline constexpr std::string_view kHeroHead = "PLAYERHEAD";      ///< What shots aim at.
inline constexpr std::string_view kFlyersTarget = "Playerhead";  ///< What flying shooters make for.
inline constexpr std::string_view kShield = "shield";
inline constexpr std::string_view kParryingShield = "shieldparry";
inline constexpr std::string_view kMoveStick = "joystick";

// The rest of a level.
inline constexpr std::string_view kGround = "GR";
inline constexpr std::string_view kEnemy = "Enemy";
inline constexpr std::string_view kRangedEnemy = "enemyarrow";
inline constexpr std::string_view kEnemyFire = "fire_en";  ///< Burns the enemies who stand in it.
inline constexpr std::string_view kWatcher = "watcher";    ///< A stealth guard, camera or drone.
inline constexpr std::string_view kCountsAsHero =
    "watchdead";  ///< What guards raise the alarm at, as at him.

}  // namespace shabgard::tags

#pragma once

#include <string_view>

namespace shabgard::tags {

inline constexpr std::string_view kHero = "Player";  ///< Only while he lives.
inline constexpr std::string_view kDeadHero = "dead";
inline constexpr std::string_view kUpperBody = "PlayerBody";
inline constexpr std::string_view kHeroHead = "PLAYERHEAD";      ///< What shots aim at.
inline constexpr std::string_view kFlyersTarget = "Playerhead";  ///< What flying shooters make for.
inline constexpr std::string_view kShield = "shield";
inline constexpr std::string_view kParryingShield = "shieldparry";
inline constexpr std::string_view kMoveStick = "joystick";

}  // namespace shabgard::tags

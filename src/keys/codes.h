#pragma once

// The stored codes of the settings that other subsystems act on.

#include <string_view>

#include "keys/flow.h"
#include "platform/store/preferences.h"

namespace shabgard {

namespace codes {

inline constexpr std::string_view kEasy = "ez";
inline constexpr std::string_view kNormal = "-";
inline constexpr std::string_view kHard = "--";
inline constexpr std::string_view kVeryHard = "---";
/// The settings screen's hardest choice: enemies, checkpoints, collectables and projectiles heed it.
inline constexpr std::string_view kExtreme = "X";
/// The difficulty screen's hardest choice: pickups, nightmare-only objects and the shield heed it.
inline constexpr std::string_view kNightmare = "----";

/// A level's hard-finish mark after a finish on `kVeryHard`; on `kExtreme` the mark is that code.
inline constexpr std::string_view kVeryHardFinish = "veryhard";

inline constexpr std::string_view kTopGraphics = "x";
inline constexpr std::string_view kFullGraphics = "-";
inline constexpr std::string_view kNoParticles = "--";
inline constexpr std::string_view kNoParticlesOrLights = "---";

inline constexpr std::string_view kNormalHorde = "def";
inline constexpr std::string_view kRushHorde = "rush";

}  // namespace codes

inline bool difficultyIs(std::string_view code) { return prefs().is(keys::difficulty, code); }
inline bool inRushHorde() { return prefs().is(keys::hordeType, codes::kRushHorde); }

}  // namespace shabgard

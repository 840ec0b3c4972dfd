#pragma once

#include "platform/scene/layers.h"

/// The physics layers that code puts objects on or tests for. All layers are named in `game.yaml`, which
/// is checked against these at start.
namespace shabgard::layers {

inline constexpr int kHero = 9;
inline constexpr int kEnemy = 10;
inline constexpr int kWatcher = 11;
inline constexpr int kShielding = 13;  ///< An enemy that holds up its shield.
inline constexpr int kWreck = 16;
inline constexpr int kEvade = 23;  ///< The hero while he dashes, gets down or hides.
inline constexpr int kGuard = 26;  ///< The hero behind his raised shield.

/// The layers above under their names in `game.yaml`.
inline constexpr KnownLayer kNamed[] = {{"PLAYER", kHero},         {"enemy", kEnemy}, {"watcher", kWatcher},
                                        {"shielding", kShielding}, {"wreck", kWreck}, {"evade", kEvade},
                                        {"guard", kGuard}};

}  // namespace shabgard::layers

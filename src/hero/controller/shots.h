#pragma once

// What each gun's shot looks, sounds and feels like. Its damage and recoil are the armoury's.

#include <string_view>

namespace shabgard {

/// One shot. Its indices are into the hero's lists.
struct Shot {
  std::string_view trigger = "shootrifle";
  int clip = -1;  ///< -1 is silence.
  int clips = 1;  ///< How many clips, from `clip` on, it chooses among.
  int bullet = 0;
  int barrel = 0;
  int barrels = 1;  ///< How many barrels, from `barrel` on, fire a bullet each.
  float shake = 0, shakeSeconds = 0;
  int flash = 0;
  int jitteredBarrels = 1;
  bool takesDashBonus = true;
};

/// Each is null for a model that does not exist.
const Shot* mainGunShot(int model);
const Shot* pistolShot(int model);

}  // namespace shabgard

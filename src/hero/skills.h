#pragma once

#include "keys/progression.h"
#include "platform/store/preferences.h"

namespace shabgard {

/// The skills that the hero reads for himself; the others reach him through his stat keys.
enum class Skill {
  Regeneration = 3,
  MainGun = 5,
  Pistol = 6,
  Kick = 8,
  Dash = 9,
  Jump = 10,
  Sword = 11,
  Grenades = 12,
  Ammunition = 13,
  Mastery = 14,
};

inline int levelOf(Skill skill) { return prefs().get(keys::skillLevel(static_cast<int>(skill))); }

/// What a skill gives at its present level, out of what it gives at levels 1 to 4; nothing at any other.
template <class Gift>
Gift giftOf(Skill skill, const Gift (&byLevel)[4]) {
  const int level = levelOf(skill);
  return level >= 1 && level <= 4 ? byLevel[level - 1] : Gift{};
}

inline bool hasPrestige(int rank) { return prefs().get(keys::prestige) >= rank; }

}  // namespace shabgard

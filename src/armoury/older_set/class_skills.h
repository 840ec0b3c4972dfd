#pragma once

// The skills of the older weapon classes, as the cards count them.

#include <initializer_list>
#include <string_view>

#include "keys/armoury.h"
#include "platform/store/preferences.h"

namespace shabgard {

inline bool ownsClassSkill(std::string_view weaponClass, int skill) {
  return prefs().isSet(keys::classSkill(weaponClass, skill));
}

/// How many of these skills of a weapon class are owned.
template <class Skills>
int ownedClassSkills(std::string_view weaponClass, const Skills& skills) {
  int count = 0;
  for (int skill : skills) count += ownsClassSkill(weaponClass, skill);
  return count;
}
inline int ownedClassSkills(std::string_view weaponClass, std::initializer_list<int> skills) {
  return ownedClassSkills<std::initializer_list<int>>(weaponClass, skills);
}

}  // namespace shabgard

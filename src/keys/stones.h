#pragma once

#include "keys/progression.h"
#include "platform/store/preferences.h"

namespace shabgard {

/// The magic stones, named for what they do to the hero. Their numbers live here alone.
enum class Stone {
  LevelUpArmour = 1,
  LevelUpAmmo = 2,
  ExtraGrenade = 3,
  LastArmour = 4,  ///< Armour, once, when his health runs low.
  Wrath = 5,       ///< Strength, once, when his health runs low; and a stronger rage.
  LightDash = 6,   ///< A longer dash in light equipment.
  Experience = 7,
  Parry = 8,  ///< Health for each blow that he parries.
  ArmourBlast = 9,
  Supply = 10,        ///< A stronger healing cloud, and now and then ammunition for a kill.
  KillHealth = 11,    ///< Now and then health for a kill.
  HeadHealth = 12,    ///< Health for each head that he breaks,
  HelmetHealth = 13,  ///< and for each helmet.
  LuckyMainGun = 14,
  LuckyPistol = 15,
  DashShot = 16,   ///< Stronger shots just after a dash.
  DashBlast = 17,  ///< A blast after some dashes; and a quicker crawl in light equipment.
  ShieldBlast = 18,
  Treasure = 19,  ///< More coins for each kill in the horde and in survival.
  HazardWard = 20,
  LevelUpStrength = 21,
  Swordsman = 22,  ///< Stronger light swings and weaker bullets.
};

inline bool wears(Stone stone) { return prefs().isSet(keys::stoneEquipped(static_cast<int>(stone))); }

}  // namespace shabgard

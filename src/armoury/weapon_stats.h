#pragma once

#include <array>

#include "armoury/ladder.h"

namespace shabgard {

inline constexpr int kMainGunModels = 9;
inline constexpr int kPistolModels = 8;
inline constexpr int kSwordModels = 9;

// The gun models with rules of their own.
inline constexpr int kShotgun = 2, kSniperRifle = 3, kPlasmaRifle = 5;  // Main guns.
inline constexpr int kRevolver = 6, kTwinPistols = 7;                   // Pistols.

/// The numbers of one main gun or pistol, for play and for the armoury's screens alike.
struct GunStats {
  bool automatic = false;  ///< Fires for as long as the button is held; otherwise once a press.
  float interval = 0;      ///< Seconds between two shots.
  int magazine = 0;
  float bulletSpeed = 0;  ///< The force that pushes a bullet off.
  float baseDamage = 0;   ///< Stands in where `damage` has no value.
  Ladder damage;          ///< Of one bullet or pellet.
  float baseReload = 0;   ///< Stands in where `reload` has no value.
  Ladder reload;          ///< Seconds.
  Ladder reserve;         ///< Rounds carried beside the magazine.
  Ladder recoil;          ///< Degrees.
  Ladder topUpgrade;      ///< At the top rarity, replaces a main gun's `interval` or a pistol's `magazine`.
  // What a kill by it shows and counts.
  bool gory = false;             ///< It spatters much blood.
  bool blowsAway = false;        ///< It throws the body back, unless the legs are gone.
  bool killsForEvent = false;    ///< Its kills count for the event as well.
};

/// The numbers of one sword, for play and for the armoury's screens alike.
struct SwordStats {
  Ladder light;  ///< Damage of a light swing.
  Ladder heavy;  ///< Damage of a heavy swing.
  Ladder reach;  ///< Radius of a swing, in world units.
  Ladder perk;   ///< Damage or seconds, as the sword's perk needs.
  /// By rarity; each stands in where its ladder has no value.
  std::array<int, kRarities> baseLight, baseHeavy;
  std::array<float, kRarities> baseReach;
};

/// The sword models, named for their perks.
enum SwordModel {
  kChargeBonusSword,  ///< Every 6th full charge hits harder.
  kImmortalSword,     ///< Every 12th light swing makes the hero immortal for a while.
  kStormSword,        ///< Its power throws bolts.
  kDashSword,         ///< Its power shortens the dash's cooldown.
  kHeavyBonusSword,   ///< Every 9th uncharged heavy swing hits harder.
  kLightBonusSword,   ///< Every 10th light swing hits harder.
  kFurySword,         ///< Its power strengthens every swing for a while.
  kBreakerSword,      ///< A full charge breaks shields.
  kBlastSword,        ///< Its power sets off a blast.
};

/// How the hero holds each sword model: in one hand, one in each, or in both hands.
enum class Grip { OneHand, Pair, TwoHands };
inline constexpr Grip kSwordGrips[kSwordModels] = {Grip::OneHand,  Grip::Pair,     Grip::OneHand,
                                                   Grip::Pair,     Grip::OneHand,  Grip::OneHand,
                                                   Grip::TwoHands, Grip::TwoHands, Grip::OneHand};

/// Each is null for a model that does not exist.
const GunStats* mainGunStats(int model);
const GunStats* pistolStats(int model);
const SwordStats* swordStats(int model);

}  // namespace shabgard

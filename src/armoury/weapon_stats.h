#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "armoury/ladder.h"
#include "platform/content/expose.h"
#include "platform/core/vec2.h"

namespace shabgard {

// The gun models with rules of their own.
inline constexpr int kShotgun = 2, kSniperRifle = 3, kPlasmaRifle = 5;  // Main guns.
inline constexpr int kRevolver = 6, kTwinPistols = 7;                   // Pistols.

/// How one shot looks, sounds and feels. Its indices are into the hero's lists.
struct Shot {
  std::string trigger = "shootrifle";  ///< Of the hero's animation.
  int clip = -1;                       ///< -1 is silence.
  int clips = 1;                       ///< How many clips, from `clip` on, it chooses among.
  int bullet = 0;
  int barrel = 0;
  int barrels = 1;  ///< How many barrels, from `barrel` on, fire a bullet each.
  float shake = 0, shakeSeconds = 0;
  int flash = 0;
  int jitteredBarrels = 1;
  bool takesDashBonus = true;
  std::string reloadTrigger = "reload";  ///< A main gun's reload: the animation's trigger and the clip.
  int reloadClip = 1;
  int aimPose = 0, reloadPose = 0;  ///< A pistol's "pistol_aim" and "reloadpiscounter".

  EXPOSE(trigger, clip, clips, bullet, barrel, barrels, shake, shakeSeconds, flash, jitteredBarrels,
         takesDashBonus, reloadTrigger, reloadClip, aimPose, reloadPose)
};

/// The numbers of one main gun or pistol, for play and for the armoury's screens alike: a row of the
/// table `armoury/guns`.
struct GunStats {
  std::string kind;  ///< R for a main gun, P for a pistol.
  int model = 0;
  std::string name;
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
  bool gory = false;           ///< It spatters much blood.
  bool blowsAway = false;      ///< It throws the body back, unless the legs are gone.
  bool killsForEvent = false;  ///< Its kills count for the event as well.
  Shot shot;

  EXPOSE(kind, model, name, automatic, interval, magazine, bulletSpeed, baseDamage, damage, baseReload,
         reload, reserve, recoil, topUpgrade, gory, blowsAway, killsForEvent, shot)
};

/// How the hero holds a sword: in one hand, one in each, or in both hands.
enum class Grip { OneHand, Pair, TwoHands };
constexpr std::array<std::string_view, 3> enumNames(Grip) { return {"OneHand", "Pair", "TwoHands"}; }

/// Which of the hero's lists of swing sounds a sword's swings draw from.
enum class SwingSounds { Clubs, Blades, HeavyArms };
constexpr std::array<std::string_view, 3> enumNames(SwingSounds) { return {"clubs", "blades", "heavyArms"}; }

/// Where the loadout's preview places a weapon's picture.
struct PreviewPose {
  Vec2 scale{1, 1};
  Vec2 position;
  float angle = 0;  ///< Degrees.
  EXPOSE(scale, position, angle)
};

/// The numbers of one sword, for play and for the armoury's screens alike: a row of the table
/// `armoury/swords`.
struct SwordStats {
  int model = 0;
  std::string name;
  Ladder light;  ///< Damage of a light swing.
  Ladder heavy;  ///< Damage of a heavy swing.
  Ladder reach;  ///< Radius of a swing, in world units.
  Ladder perk;   ///< Damage or seconds, as the sword's perk needs.
  /// By rarity, one each; each stands in where its ladder has no value.
  std::vector<int> baseLight, baseHeavy;
  std::vector<float> baseReach;

  std::string perkText;         ///< The perk's sentence, with `{n}` where its number goes.
  Grip grip = Grip::OneHand;    ///< As he swings and charges.
  Grip stance = Grip::OneHand;  ///< As he stands with it drawn.
  SwingSounds swings = SwingSounds::Clubs;
  PreviewPose preview;

  EXPOSE(model, name, light, heavy, reach, perk, baseLight, baseHeavy, baseReach, perkText, grip, stance,
         swings, preview)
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

/// Each is null for a model that does not exist.
const GunStats* mainGunStats(int model);
int mainGunModels();
int pistolModels();
const GunStats* pistolStats(int model);
const SwordStats* swordStats(int model);
int swordModels();

}  // namespace shabgard

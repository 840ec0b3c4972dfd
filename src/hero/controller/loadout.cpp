// What the hero brings into a level: armour, magazines, reserves and grenades.

#include "armoury/equipped_weapon.h"
#include "hero/controller/hero_controller.h"
#include "hero/skills.h"
#include "keys/stones.h"
#include "keys/hero.h"
#include "platform/animation/animator.h"

namespace shabgard {
namespace {

/// A kit that takes the place of the chosen one.
struct Kit {
  // The defaulted fields are what both kits below share; a kit names just the values in which it
  // differs.
  int magazine, reserve, grenades;
  float bulletSpeed;
  float armour = 50;
  int pistolRounds = 8, pistolMagazine = 6, pistolReserve = 32;
};
// With the defaults this gives armour 50 and a pistol with 8 rounds loaded, though its magazine
// size is 6.
constexpr Kit kMissionKit{.magazine = 30, .reserve = 220, .grenades = 0, .bulletSpeed = 1500};
constexpr Kit kSecondHeroKit{.magazine = 60, .reserve = 360, .grenades = 3, .bulletSpeed = 1700};

constexpr int kGrenades = 2;

// By skill level, from 1.
constexpr int kSkillGrenades[] = {0, 1, 1, 2};
// Level 3 of the skill adds 15 rounds to the main reserve but 5 to the pistol's, because one level
// indexes both tables.
constexpr int kSkillReserve[] = {5, 5, 15, 15};
constexpr int kSkillPistolReserve[] = {0, 5, 5, 15};

/// What mastery and each of four prestige ranks add to a reserve, to armour or to health.
constexpr int kKitBonus = 5;

// Equipment weights. Between these classes his animation keeps its own pace.
constexpr float kLightUpTo = 13, kMediumFrom = 15, kMediumBelow = 20, kHeavyFrom = 25;
constexpr float kLightPace = 1.12f, kMediumPace = 1, kHeavyPace = 0.85f;
constexpr float kLightDashBonus = 450;

}  // namespace

// Bonuses go on top of the chosen kit alone; a fixed kit is used exactly as its table states.
void playermovement::takeKit() {
  if (!Verazuz) adaptToWeight();
  if (Verazuz || firstmission || runmission) {
    takeFixedKit();
  } else {
    takeChosenKit();
    addKitBonuses();
  }
  // Copied last, because both ways of taking a kit write the magazine sizes, and an upgrade may
  // still change the pistol's.
  holder_rammo = ammobase;
  holder_pammo = ammobase_pis;
}

void playermovement::adaptToWeight() {
  const float weight = prefs().get(keys::equipmentWeight);
  if (weight <= kLightUpTo) {
    animator->setFloat("ANSPEED", kLightPace);
    // This adds to DashForce instead of setting it, so a second call on the same hero would raise
    // it by another 450.
    if (wears(Stone::LightDash)) DashForce += kLightDashBonus;
  } else if (weight >= kMediumFrom && weight < kMediumBelow) {
    animator->setFloat("ANSPEED", kMediumPace);
  } else if (weight >= kHeavyFrom) {
    animator->setFloat("ANSPEED", kHeavyPace);
  }
}

void playermovement::takeFixedKit() {
  // The second hero's kit wins even when a mission flag is set too: she then starts with 60
  // rounds, not 30.
  const Kit& kit = Verazuz ? kSecondHeroKit : kMissionKit;
  armor = kit.armour;
  ammo = ammobase = kit.magazine;
  mxammo = kit.reserve;
  bulletSpeed = kit.bulletSpeed;
  ammo_pis = kit.pistolRounds;
  ammobase_pis = kit.pistolMagazine;
  mxammo_pis = kit.pistolReserve;
  gnammo = kit.grenades;
}

void playermovement::takeChosenKit() {
  armor = prefs().get(keys::armourTotal) + prefs().get(keys::armourBonus);
  gnammo = kGrenades;

  // When there is no gun, the block is skipped and the ammunition fields keep their earlier
  // values. The bonuses are still added to those.
  if (const EquippedWeapon chosen(WeaponKind::MainGun); const GunStats* gun = chosen.gun()) {
    ammo = ammobase = gun->magazine;
    bulletSpeed = gun->bulletSpeed;
    gun->reserve.readInto(mxammo, chosen.grade(kReserveSlot));
  }
  if (const EquippedWeapon chosen(WeaponKind::Pistol); const GunStats* gun = chosen.gun()) {
    ammobase_pis = gun->magazine;
    // The upgrade has to be read between the base magazine and the copy into ammo_pis; otherwise
    // an upgraded pistol would start with the smaller load.
    gun->topUpgrade.readInto(ammobase_pis, chosen.grade(kTopSlot));
    ammo_pis = ammobase_pis;
    bulletSpeedPis = gun->bulletSpeed;
    gun->reserve.readInto(mxammo_pis, chosen.grade(kReserveSlot));
  }
  // For the immortal sword, powers2count becomes the number that POWERSWORD2 hands to Powerback.
  // With another sword it stays as it was.
  if (const EquippedWeapon sword(WeaponKind::Sword); sword.model == kImmortalSword) {
    swordStats(kImmortalSword)->perk.readInto(powers2count, sword.grade(kPerkSlot));
  }
}

// Works by addition, so it must follow takeChosenKit, which sets the bases. Skill level 4, mastery
// 3 and prestige 2 together give the main reserve 15 + 5 + 5 = 25 more rounds.
void playermovement::addKitBonuses() {
  if (wears(Stone::ExtraGrenade)) ++gnammo;
  gnammo += giftOf(Skill::Grenades, kSkillGrenades);

  if (hasPrestige(2)) mxammo += kKitBonus;
  if (hasPrestige(4)) mxammo_pis += kKitBonus;
  if (hasPrestige(10)) armor += kKitBonus;
  // Neither kit sets health, so its starting value must already be in place when this is added.
  if (hasPrestige(12)) health += kKitBonus;

  mxammo += giftOf(Skill::Ammunition, kSkillReserve);
  mxammo_pis += giftOf(Skill::Ammunition, kSkillPistolReserve);
  if (levelOf(Skill::Mastery) >= 3) {
    mxammo += kKitBonus;
    mxammo_pis += kKitBonus;
  }
}

}  // namespace shabgard

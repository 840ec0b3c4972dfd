// The numbers of the sword that the hero brings into a level.

#include "armoury/equipped_weapon.h"
#include "hero/melee/melee.h"
#include "keys/stones.h"

namespace shabgard {
namespace {

// Both heroes get these two numbers: the kick damage is set before the branch on the hero, and the
// stone's bonus is added after it.
constexpr int kKickDamage = 2;
constexpr int kSwordsmanBonus = 2;

// The second hero's own sword.
constexpr int kHerLightDamage = 34, kHerHeavyDamage = 45, kHerShieldBreak = 160;
constexpr float kHerReach = 3.2f;

}  // namespace

void playercombat::start() {
  kickdamage = kKickDamage;
  shieldui = findByTag("shieldui");
  startSoundRotation();
  ONSTART();
}

void playercombat::ONSTART() {
  if (Verazuz) {
    lightdmg = kHerLightDamage;
    heavydmg = kHerHeavyDamage;
    attackrange = kHerReach;
    damagepowerup3 = kHerShieldBreak;
  } else {
    loadChosenSword();
  }
  // Added last, because both branches assign lightdmg outright and would overwrite an earlier
  // bonus. The second hero with the stone gets 34 + 2 = 36; heavydmg is left alone.
  if (wears(Stone::Swordsman)) lightdmg += kSwordsmanBonus;
}

// Damage and reach come from the grade in their own slot, or from the model's base for the sword's
// rarity where the grade gives no value. An unknown model or perk rarity returns before the first
// write, so the fields keep the values they had.
void playercombat::loadChosenSword() {
  const EquippedWeapon sword(WeaponKind::Sword);
  const SwordStats* stats = swordStats(sword.model);
  const Grade perk = sword.grade(kPerkSlot);
  if (!stats || !perk.knownRarity()) return;

  lightdmg = stats->light.at(sword.grade(kLightSlot)).value_or(stats->baseLight[sword.rarity]);
  heavydmg = stats->heavy.at(sword.grade(kHeavySlot)).value_or(stats->baseHeavy[sword.rarity]);
  attackrange = stats->reach.at(sword.grade(kReachSlot)).value_or(stats->baseReach[sword.rarity]);

  // The perk slot means something different for each model, so its value goes into the field of
  // that model's own perk. Other models leave these fields untouched.
  switch (sword.model) {
    case kChargeBonusSword: return stats->perk.readInto(damagepowerup0, perk);
    case kDashSword: return stats->perk.readInto(resetdmg3, perk);
    case kHeavyBonusSword: return stats->perk.readInto(damagepowerup1, perk);
    case kLightBonusSword: return stats->perk.readInto(damagepowerup2, perk);
    case kFurySword: return stats->perk.readInto(sw6time, perk);
    case kBreakerSword: return stats->perk.readInto(damagepowerup3, perk);
  }
}

}  // namespace shabgard

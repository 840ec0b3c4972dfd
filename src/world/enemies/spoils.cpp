#include "world/enemies/spoils.h"

#include "armoury/keys.h"
#include "hero/controller/hero_controller.h"
#include "platform/clock/random.h"
#include "platform/store/preferences.h"
#include "progression/keys.h"
#include "world/keys.h"

namespace shabgard {
namespace {

constexpr FlagKey kParryStone = keys::stoneEquipped(8);
constexpr FlagKey kAmmunitionStone = keys::stoneEquipped(10);
constexpr FlagKey kHealthStone = keys::stoneEquipped(11);
constexpr FlagKey kHeadStone = keys::stoneEquipped(12);
constexpr FlagKey kHelmetStone = keys::stoneEquipped(13);

constexpr int kFeatHealth = 2;
constexpr int kKillsPerSupply = 10;
constexpr int kSupply = 4;

playermovement* livingHero() {
  playermovement* hero = findHero();
  return hero && !hero->isDead() ? hero : nullptr;
}

void healFor(const FlagKey& stone) {
  if (playermovement* hero = livingHero(); hero && prefs().isSet(stone)) hero->HealthADD(kFeatHealth);
}

}  // namespace

bool carriesRareSword() {
  const int rarity = prefs().get(keys::weaponRarity(WeaponKind::Sword));
  return rarity == 3 || rarity == 4;
}

void rewardBrokenHead() { healFor(kHeadStone); }
void rewardBrokenHelmet() { healFor(kHelmetStone); }
void rewardParry() { healFor(kParryStone); }

void dropSupplies() {
  playermovement* hero = livingHero();
  if (!hero) return;
  if (prefs().isSet(kAmmunitionStone) && oneIn(kKillsPerSupply)) hero->ammoADD(kSupply);
  if (prefs().isSet(kHealthStone) && oneIn(kKillsPerSupply)) hero->HealthADD(kSupply);
}

void countKill(const IntKey& counter) {
  if (!counter.empty()) prefs().add(counter);
}

void countFarjamKill(const IntKey& counter) {
  if (counter.name() == keys::farjamKills.name()) prefs().add(keys::eventFarjamKills);
}

}  // namespace shabgard

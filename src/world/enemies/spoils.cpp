/*
 * Pays the hero for feats and kills, provided that he is alive and wears the stone for it. The
 * gifts all pass through `livingHero`, so callers need not check for him first.
 */
#include "world/enemies/spoils.h"

#include "hero/controller/hero_controller.h"
#include "keys/stones.h"
#include "keys/armoury.h"
#include "keys/world.h"
#include "platform/clock/random.h"
#include "platform/store/preferences.h"

namespace shabgard {
namespace {

constexpr int kFeatHealth = 2;
constexpr int kKillsPerSupply = 10;
constexpr int kSupply = 4;

playermovement* livingHero() {
  playermovement* hero = findHero();
  return hero && !hero->isDead() ? hero : nullptr;
}

void healFor(Stone stone) {
  if (playermovement* hero = livingHero(); hero && wears(stone)) hero->HealthADD(kFeatHealth);
}

}  // namespace

void rewardBrokenHead() { healFor(Stone::HeadHealth); }
void rewardBrokenHelmet() { healFor(Stone::HelmetHealth); }
void rewardParry() { healFor(Stone::Parry); }

void dropSupplies() {
  playermovement* hero = livingHero();
  if (!hero) return;
  // The two stones roll separately, each with one chance in ten, so a single kill may bring both
  // gifts, one, or none.
  if (wears(Stone::Supply) && oneIn(kKillsPerSupply)) hero->ammoADD(kSupply);
  if (wears(Stone::KillHealth) && oneIn(kKillsPerSupply)) hero->HealthADD(kSupply);
}

}  // namespace shabgard

/*
 * Trades a hero at the top level for one prestige rank. A refusal shows `fail` and changes
 * nothing; otherwise the rank is raised, the hero's level, skills and stats are reset, and the
 * rank's reward is shown.
 */
#include "progression/hero/prestige.h"

#include "keys/hero.h"
#include "keys/progression.h"
#include "keys/rewards.h"
#include "platform/store/preferences.h"
#include "platform/ui/text.h"

namespace shabgard {
namespace {

constexpr int kTopRank = 25;

/// The hero as he first started, less his equipment, his stones and his camp.
void startHeroAgain() {
  prefs().set(keys::heroLevel, 1);
  prefs().set(keys::experience, 0.0f);
  prefs().set(keys::skillPoints, 0);
  for (int s = 0; s < keys::kSkills; ++s) prefs().set(keys::skillLevel(s), 0);
  // The skill tree writes no stats for skills at level 0, so without these lines the bonuses of
  // the lost skills would stay.
  prefs().set(keys::shieldHits, 12);
  prefs().set(keys::maxHealth, 100.0f);
  prefs().set(keys::runSpeed, 160.0f);
  prefs().set(keys::armourBonus, 0);
  prefs().set(keys::shieldCooldown, 20);
  prefs().set(keys::walkSpeed, 70.0f);
}

}  // namespace

void prestige::enable() { prestige_txt->setText(prefs().get(keys::prestige)); }

void prestige::prestige_levelup() {
  if (prefs().get(keys::heroLevel) < keys::kTopHeroLevel || prefs().get(keys::prestige) >= kTopRank) {
    fail->show();
    return;
  }
  const int rank = prefs().add(keys::prestige, 1);
  reward->show();
  startHeroAgain();
  // `rank` is already the new one, from 1 to 25.
  rewobj[rank]->show();
  prestige_txt->setText(rank);
}

}  // namespace shabgard

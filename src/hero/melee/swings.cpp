// Starting a swing or a kick: its damage, the perks that count swings, and its animation.

#include "armoury/equipped_weapon.h"
#include "hero/controller/hero_controller.h"
#include "hero/controls/action_cooldowns.h"
#include "hero/melee/melee.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound.h"
#include "platform/clock/random.h"
#include "platform/input/input.h"

namespace shabgard {
namespace {

constexpr int kFullChargeBonus = 25;

// Which swing of its kind carries each sword's perk.
constexpr int kImmortalPeriod = 12, kLightBonusPeriod = 10, kHeavyBonusPeriod = 9, kChargeBonusPeriod = 6;

constexpr std::string_view kLightSwings[] = {"hand1", "hand2"};
constexpr std::string_view kHeavySwings[] = {"hand3", "hand4"};

}  // namespace

// Without a `playermovement` on the same object, input and both kinds of swing are ignored.
void playercombat::wake() { hero_ = object().get<playermovement>(); }

void playercombat::update() {
  if (!hero_ || hero_->isGuarding() || hero_->isCrouching()) return;
  if (input().pressed("Fire2k")) kick();
  if (input().pressed("Fire2SPower")) usePower();
}

// `hero_` is used unchecked, because `update` has already tested it.
void playercombat::kick() {
  if (auto* cooldowns = find<cooldown_attack>()) cooldowns->kickOFF();
  hero_->stop();
  KickAttack();
  Slow();
}

void playercombat::LIGHTATTACK() {
  // Cleared before the guard test, so even a refused light swing forgets an earlier full charge.
  heavymax = false;
  if (!hero_ || hero_->isGuarding()) return;
  // Swings are counted as they start, whether or not they hit.
  if (perkIsDue(kImmortalSword, resetdmg1, kImmortalPeriod)) hero_->POWERSWORD2();
  attackdamage = lightdmg;
  if (perkIsDue(kLightBonusSword, resetdmg4, kLightBonusPeriod)) attackdamage += damagepowerup2;
  LIGHTORHEAVY = "l";
  AnimATACK();
  Slow();
}

void playercombat::HEAVYATTACK(std::string_view type) {
  if (!hero_ || hero_->isGuarding()) return;
  heavymax = type == "max";
  attackdamage = heavydmg;
  if (heavymax) {
    attackdamage += kFullChargeBonus;
    // A full charge counts only toward this perk, and an uncharged swing only toward the one
    // below. With `heavydmg` 40 and `damagepowerup0` 30, five full charges deal 65 and the sixth
    // 95.
    if (perkIsDue(kChargeBonusSword, resetdmg, kChargeBonusPeriod)) attackdamage += damagepowerup0;
  } else if (perkIsDue(kHeavyBonusSword, resetdmg2, kHeavyBonusPeriod)) {
    attackdamage += damagepowerup1;
  }
  LIGHTORHEAVY = "h";
  AnimATACK();
  Slow();
}

/// Counts a swing if `sword` is the one in his hand; true for every `period`th.
bool playercombat::perkIsDue(int sword, int& swings, int period) {
  // A swing with another sword leaves the count as it was, so changing swords does not lose
  // progress.
  if (Verazuz || prefs().get(keys::sword) != sword) return false;
  // With a period of 10 the count runs from 1 to 9 and wraps to 0 on the tenth swing, which is the
  // one that earns the perk.
  swings = (swings + 1) % period;
  return swings == 0;
}

void playercombat::AnimATACK() {
  if (LIGHTORHEAVY == "l") {
    attack->setTrigger(randomPick(kLightSwings));
    // The upper end is excluded, so he yells on 2 of 13 values.
    if (randomInt(0, 13) < 2) yell->play();
    if (hero_) hero_->knockback2 = true;
  } else if (LIGHTORHEAVY == "h") {
    attack->setTrigger(randomPick(kHeavySwings));
    if (oneIn(5)) yell->play();
  }
}

void playercombat::reseterhand() {
  // The swing was picked at random and not recorded, so all the triggers are cleared.
  for (const std::string_view swing : kLightSwings) attack->resetTrigger(swing);
  for (const std::string_view swing : kHeavySwings) attack->resetTrigger(swing);
}

Routine playercombat::Slow() {
  co_await wait(a);
  // Guarding is tested after the wait, since he may have raised the shield meanwhile and must not
  // walk off behind it.
  if (hero_ && !hero_->isGuarding()) hero_->runandwalk();  // Lowering the shield does the same.
}

}  // namespace shabgard

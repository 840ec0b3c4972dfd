// The hero's health and armour: hits, pickups, regeneration and death.

#include <algorithm>

#include "hero/camera/camera_script.h"
#include "hero/controller/gun_sounds.h"
#include "hero/controller/hero_controller.h"
#include "hero/melee/melee.h"
#include "hero/shield/rage.h"
#include "keys/stones.h"
#include "keys/hero.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound.h"
#include "platform/core/log.h"
#include "platform/scene/lookup.h"

namespace shabgard {
namespace {

constexpr std::string_view kPlayable = "PLAYER";
constexpr float kLeastArmour = 1;  ///< Any less stops nothing.

constexpr float kLowHealth = 30;
constexpr int kLowHealthArmour = 10;
constexpr int kExtraLifeHealth = 20;
constexpr float kRegeneration = 0.5f;  ///< In a second.
constexpr float kRegenerationLimit = 100;

/// He does not flinch in equipment this heavy, nor in the middle of these attacks.
constexpr float kUnflinchingWeight = 30;
constexpr std::string_view kUnflinchingStates[] = {"Holding_Attack",  "Holding_Attack1", "Holding_Attack2",
                                                   "AttackBothHand1", "AttackMainHand1", "AttackTwoHanded1"};
constexpr float kFlinchPatience = 0.25f;

}  // namespace

// Under another name the hit skips immortality, the hit count, armour and the flinch. For the
// player the order matters: a hit shrugged off is not counted, and one that armour stops is
// counted but never reaches afterHealthLoss.
void playermovement::takedamage(float damage) {
  if (PLNAME != kPlayable) {
    health -= damage;
    showBars();
    if (health <= 0) Die();
    return;
  }
  if (shrugsOff(damage)) return;
  if (damage > 0) countHitTaken();
  // Armour of 3 stops a hit of 40 whole: it falls to 0 and the health stays. Armour of 0.5 is
  // passed over, and all 40 come off the health.
  if (armor >= kLeastArmour) return loseArmour(damage);

  health -= damage;
  // The flinch has to be decided first, because afterHealthLoss may grant new armour, and hurtAN
  // does nothing for an armoured hero.
  hurtAN();
  afterHealthLoss();
}

// Unlike takedamage, this causes no flinch, and under another name it does no harm at all.
void playermovement::takedamagemohit(float damage) {
  if (PLNAME != kPlayable || shrugsOff(damage)) return;
  if (damage > 0) countHitTaken();
  health -= damage;
  afterHealthLoss();
}

bool playermovement::shrugsOff(float damage) {
  // A negative amount passes through even while he is immortal; an amount of zero is shrugged off,
  // effect included.
  if (!nodmg || damage < 0) return false;
  ragetakedmgeffect.spawnAt(dashplace);
  return true;
}

void playermovement::loseArmour(float damage) {
  armor = std::max(armor - damage, 0.f);
  showBars();
  showHealthNumbers();
  // takedamage comes here only with armour of at least 1, so reaching 0 means that it broke just
  // now, and what follows happens once for each break.
  if (armor > 0) return;
  armorsnd->play();
  shakeCamera(4, 0.28f);
  if (wears(Stone::ArmourBlast)) explo();
}

void playermovement::afterHealthLoss() {
  showBars();
  showHealthNumbers();
  runandwalk();
  if (health <= kLowHealth) {
    // The counters b and c keep each gift from being repeated on every further hit below the
    // limit. A fall from 35 to 25 can bring both, if he wears both stones.
    if (b == 0 && wears(Stone::LastArmour)) {
      ArmorADD(kLowHealthArmour);
      ++b;
    }
    if (c == 0 && wears(Stone::Wrath)) {
      if (auto* melee = object().get<playercombat>()) melee->MAGICPOWERONLOWHP();
      ++c;
    }
  }
  if (health <= 0) Die();
}

void playermovement::hurtAN() {
  if (armor >= kLeastArmour || prefs().get(keys::equipmentWeight) >= kUnflinchingWeight) return;
  // Setting the trigger during one of these attacks would let the flinch cut in, so he takes the
  // loss without it.
  for (const std::string_view state : kUnflinchingStates) {
    if (animator->inState(state)) return;
  }
  animator->setTrigger("hit");
  hitreset();
}

/// A flinch that the animation has not taken up by now would come too late.
Routine playermovement::hitreset() {
  co_await wait(kFlinchPatience);
  animator->resetTrigger("hit");
}

void playermovement::Die() {
  Walker::Die();
  weapon_FL_FIRE->hide();
  if (auto* melee = object().get<playercombat>(); melee && !runmission) melee->setEnabled(false);
}

void playermovement::HealthADD(int amount) {
  playPickupSound();
  health += amount;
  Healthui();
}

void playermovement::ArmorADD(int amount) {
  playPickupSound();
  armor += amount;
  Healthui();
}

void playermovement::playPickupSound() { playClip(Verazuz ? GunSound::HerPickup : GunSound::Pickup); }

void playermovement::HealthADDHORDE(int amount, std::string_view command) {
  if (command == "set") hordehp += amount;
  // Each "add" trades one extra life for 20 health. After a "set" of 2, two of them heal and a
  // third does nothing.
  if (command == "add" && hordehp >= 1) {
    HealthADD(kExtraLifeHealth);
    --hordehp;
  }
  // The horde's perks lend the three weapons, and take each back when its ammunition is spent.
  if (command == "gndown") callFirst("GOODPERK_HORDE", "GrenadeluancherDis");
  if (command == "fldown") callFirst("GOODPERK_HORDE", "FlameDis");
  if (command == "mndown") callFirst("GOODPERK_HORDE", "MinigunDis");
}

Routine playermovement::RegenerateHealth() {
  for (;;) {
    // With regnatehp at 50, health of 49.8 grows to 50.3 and then rests, so it may pass the
    // threshold by less than one step.
    if (health < regnatehp) {
      health = std::clamp(health + kRegeneration, -kRegenerationLimit, kRegenerationLimit);
      log("heal");
      Healthui();
    }
    co_await wait(1);
  }
}

// The caller sets nodmg; this only clears it when the wait is over.
Routine playermovement::Powerback(int seconds) {
  co_await wait(seconds);
  nodmg = false;
}

}  // namespace shabgard

// How fast the hero goes: his stats, the bonuses on top of them, and the moments that hold him still.

#include <algorithm>

#include "hero/controller/hero_controller.h"
#include "hero/effects/movement_sounds.h"
#include "keys/stones.h"
#include "keys/armoury.h"
#include "keys/codes.h"
#include "keys/hero.h"
#include "platform/animation/animator.h"
#include "platform/clock/random.h"

namespace shabgard {
namespace {

constexpr Pace kBoostBonus{60, 25};
constexpr Pace kRushBonus{125, 20};
constexpr Pace kRageBonus{20, 5};
constexpr Pace kWrathfulRageBonus{23, 6};

/// The sizes in which the horde shop sells its speed boost.
struct Boost {
  FlagKey bought;
  float seconds;
};
constexpr Boost kBoosts[] = {
    {keys::speedBoostSize('L'), 180}, {keys::speedBoostSize('M'), 120}, {keys::speedBoostSize('S'), 60}};

/// How long a shot of each older weapon class holds him; the first that is equipped counts.
struct Recovery {
  std::string_view weaponClass;
  float seconds;
};
constexpr Recovery kRecoveries[] = {{"shoty", 2},  {"mw", 0.95f}, {"bow", 0.75f},
                                    {"dmp", 2.2f}, {"pis", 0.6f}, {"sham", 0.5f}};
constexpr float kThrowRecovery = 0.6f;

}  // namespace

void playermovement::runandwalk() {
  if (isDead()) return;
  starthealth = prefs().get(keys::maxHealth);
  runspeed = prefs().get(keys::runSpeed);
  walkspeed = prefs().get(keys::walkSpeed);
  animator->setBool("stop", false);

  if (prefs().isSet(keys::speedBoost)) {
    speedUp(kBoostBonus);
    for (int size = 0; size < std::ssize(kBoosts); ++size) {
      if (prefs().isSet(kBoosts[size].bought) && !boostTimers_[size].running())
        boostTimers_[size] = speedlose(size);
    }
  }
  if (runmission) speedUp({static_cast<float>(addedrunspeed), static_cast<float>(addedwalkspeed)});
  if (inRushHorde()) speedUp(kRushBonus);
  speedUp(rageBonus_);
}

void playermovement::speedUp(Pace bonus) {
  runspeed += bonus.run;
  walkspeed += bonus.walk;
}

/// Runs one size of the boost down. The boost ends with the last size that has time left.
Routine playermovement::speedlose(int size) {
  co_await wait(kBoosts[size].seconds);
  prefs().setFlag(kBoosts[size].bought, false);
  const auto hasTimeLeft = [](const Boost& boost) { return prefs().isSet(boost.bought); };
  if (std::none_of(std::begin(kBoosts), std::end(kBoosts), hasTimeLeft))
    prefs().setFlag(keys::speedBoost, false);
  if (!isHeldStill()) runandwalk();
}

void playermovement::RAGEON() {
  RAGEOF();
  rageBonus_ = wears(Stone::Wrath) ? kWrathfulRageBonus : kRageBonus;
  if (!isHeldStill()) speedUp(rageBonus_);
  randomPick(rageeffect).spawnIn(dashplace);
}

void playermovement::RAGEOF() {
  if (!isHeldStill()) speedUp({-rageBonus_.run, -rageBonus_.walk});
  rageBonus_ = {};
}

void playermovement::stop() {
  Walker::stop();
  silenceSteps();
}

void playermovement::SlowAfterFire() {
  for (const Recovery& recovery : kRecoveries) {
    if (prefs().isSet(keys::classEquipped(recovery.weaponClass))) return standStillFor(recovery.seconds);
  }
  silenceSteps();
  runandwalk();
}

void playermovement::SlowAfterFrag() { standStillFor(kThrowRecovery); }

void playermovement::standStillFor(float seconds) {
  runspeed = walkspeed = 0;
  silenceSteps();
  after(seconds, [this] { runandwalk(); });
}

void playermovement::silenceSteps() {
  if (auto* sounds = object().get<WalkandRunSND>()) sounds->stop();
}

}  // namespace shabgard

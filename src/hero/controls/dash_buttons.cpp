/*
 * Passes the dash buttons on to the hero and covers both while they cool down. The two share one
 * cover and one free dash, `a`, so using either button affects both.
 */
#include "hero/controls/dash_buttons.h"

#include "hero/controller/hero_controller.h"
#include "hero/skills.h"
#include "keys/tags.h"
#include "platform/scene/tagged.h"

namespace shabgard {
namespace {

constexpr float kSecondHeroCooldown = 1.5f, kPowerCooldown = 1.25f;

// The levels of mastery that make the first dash free, and the first after every cooldown.
constexpr int kFirstDashFree = 2, kEveryOtherDashFree = 4;

}  // namespace

void dash::enable() {
  DIS->hide();
  if (verazuz) {
    sec = kSecondHeroCooldown;
  } else if (levelOf(Skill::Mastery) >= kFirstDashFree) {
    a = 1;
  }
}

void dash::DashR() { dashAndCoolDown(&playermovement::DASHR); }
void dash::DashL() { dashAndCoolDown(&playermovement::DASHL); }

Routine dash::dashAndCoolDown(void (playermovement::*move)()) {
  Playerdash = tagged<playermovement>(tags::kHero);
  // The cooldown runs even when no hero is found.
  if (Playerdash) (*Playerdash.*move)();
  if (a == 1) {
    a = 0;
  } else {
    DIS->show();
  }

  // The length is fixed when the wait begins, so a power that starts later does not shorten it.
  // The wait also follows a free dash: at mastery 4, `a` drops to 0 and returns to 1 after `sec`.
  co_await wait(dashpower ? kPowerCooldown : sec);
  DIS->hide();
  if (!verazuz && levelOf(Skill::Mastery) >= kEveryOtherDashFree) a = 1;
}

Routine dash::PowerS3(float seconds) {
  secpow = seconds;
  dashpower = true;
  co_await wait(seconds);
  dashpower = false;
}

}  // namespace shabgard

// The hero's start and the order of his frame.

#include "hero/controller/hero_controller.h"

#include "hero/controller/gun_sounds.h"
#include "keys/hero.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound.h"
#include "platform/content/table.h"
#include "platform/store/preferences.h"

namespace shabgard {
namespace {

/// What he starts a level with, from the group `start` of `tables/hero/tuning.yaml`.
struct Start {
  float fullArmour;
  float secondHeroHealth;  ///< The second hero's health, whatever the first one's stats give.
  EXPOSE(fullArmour, secondHeroHealth)
};

const Start& startingWith() {
  static const auto kStart = tuning<Start>("hero/tuning", "start");
  return kStart;
}

}  // namespace

void playermovement::start() {
  walkonly = false;
  localScale = object().scale();
  prefs().set(keys::gunInHand, "r");
  showHands(false, false);
  shadow->hide();
  animator->setBool("gunbase", true);
  animator->setFloat("walk", 0);
  animator->setFloat("speed", 0);

  runandwalk();
  health = Verazuz ? startingWith().secondHeroHealth : starthealth;
  startarmor = startingWith().fullArmour;
  takeKit();

  RegenerateHealth();
  CallAudio();
}

void playermovement::update() {
  reloadEmptyGuns();
  if (!runmission) showBars();
  showAmmunition();
  showHolsterAndStance();
  move();
  if (isDead()) return;
  switchWeapons();
  fireGuns();
}

void playermovement::playClip(GunSound sound) {
  if (const Clip& clip = gunsndclip[static_cast<int>(sound)]) gunsnd->playClip(clip);
}

}  // namespace shabgard

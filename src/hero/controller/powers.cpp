// The effects and gadgets that swords, magic stones and levels give the hero.

#include "hero/controller/gun_sounds.h"
#include "hero/controller/hero_controller.h"

namespace shabgard {

void playermovement::EFFECTPOWER() { POWERSW2effect.spawnIn(dashplace); }

void playermovement::POWERSWORD2() {
  EFFECTPOWER();
  nodmg = true;
  Powerback(powers2count);
}

void playermovement::explo() { PowerMS9effectclone = PowerMS9effect.spawnAt(dashplace); }

void playermovement::MSPOWERON() { MSeffect[0].spawnAt(dashplace); }

void playermovement::flareAc() {
  flare->show();
  playClip(GunSound::Flare);
}

Routine playermovement::DroneActive(int seconds) {
  dronetimer = seconds;
  Good_Drone->show();
  co_await wait(seconds);
  Good_Drone->hide();
}

void playermovement::DroneActiveNotimer() { Good_Drone->show(); }

}  // namespace shabgard

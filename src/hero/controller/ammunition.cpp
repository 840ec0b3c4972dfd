// The hero's magazines and reserves: reloads and pickups.

#include <algorithm>

#include "armoury/weapon_stats.h"
#include "hero/controller/gun_sounds.h"
#include "hero/controller/hero_controller.h"
#include "hero/controls/button_cooldown.h"
#include "hero/controls/fire_button.h"
#include "keys/armoury.h"
#include "keys/flow.h"
#include "platform/animation/animator.h"
#include "platform/store/preferences.h"

namespace shabgard {
namespace {

struct Reload {
  std::string_view trigger = "reload";
  GunSound sound = GunSound::Reload;
};

// The fixed kit of the first mission and the second hero's gun are settled before the stored
// choice is read, so that choice cannot affect them. A stored model without stats keeps the
// default animation but gets no sound.
Reload mainGunReload(const playermovement& hero) {
  if (hero.firstmission) return {};
  if (hero.Verazuz) return {.trigger = "reloadlmg"};
  const GunStats* gun = mainGunStats(prefs().get(keys::mainGun));
  if (!gun) return {.sound = GunSound::None};
  return {.trigger = gun->shot.reloadTrigger, .sound = static_cast<GunSound>(gun->shot.reloadClip)};
}

/// Brings a magazine to its size as far as the reserve allows; a surplus goes back. False when no round
/// moves.
bool refill(int& magazine, int& reserve, int size) {
  if (reserve == 0 || magazine == size) return false;
  // The count may be negative. With a size of 30, a magazine of 5 and a reserve of 10 become 15
  // and 0, while 40 and 5 become 30 and 15.
  const int rounds = std::min(size - magazine, reserve);
  magazine += rounds;
  reserve -= rounds;
  return true;
}

/// Does what the reload button of a gun's fire button would do.
void pressReload(const Ref<Object>& fireButton, void (GUNFIRE::*reload)(), std::string_view cooldownType) {
  // The button itself must exist, but either component may be absent and is then passed over.
  if (auto* trigger = fireButton->get<GUNFIRE>()) (trigger->*reload)();
  if (auto* cooldown = fireButton->getInChildren<buttondisabler>()) {
    cooldown->type = cooldownType;
    cooldown->startercntdwn(0);
  }
}

}  // namespace

// Runs at the start of each frame's update. The two guns are checked apart, so both may reload in
// the same frame; a gun without a reserve is left empty.
void playermovement::reloadEmptyGuns() {
  if (!prefs().isSet(keys::autoReload)) return;
  if (ammo == 0 && mxammo >= 1) {
    reloadrif = findByTag("reload_rif");
    pressReload(reloadrif, &GUNFIRE::reload, buttondisabler::kMainGunReload);
  }
  if (ammo_pis == 0 && mxammo_pis >= 1) {
    reloadpis = findByTag("reload_pis");
    pressReload(reloadpis, &GUNFIRE::reloadpis, buttondisabler::kPistolReload);
  }
}

void playermovement::Reload_MAINGUN() {
  straightenBarrel();
  const Reload reload = mainGunReload(*this);
  animator->setTrigger(reload.trigger);
  playClip(reload.sound);
  // A magazine size that differs from holder_rammo lasts for one successful refill: with 40
  // against 30, this reload fills up to 40 and the next to 30. The animation and sound above play
  // even if no round moves.
  if (refill(ammo, mxammo, ammobase)) ammobase = holder_rammo;
}

void playermovement::Reload_PISGUN() {
  straightenBarrel();
  const int model = prefs().get(keys::pistol);
  animator->setTrigger(model == kRevolver      ? "reloadpis1"
                       : model == kTwinPistols ? "reloadpis2"
                                               : "reloadpis");
  // The refilled pair begins again with the first barrel.
  if (model == kTwinPistols) pis7_an_changer = 0;
  if (!refill(ammo_pis, mxammo_pis, ammobase_pis)) return;
  playClip(GunSound::PistolReload);
  ammobase_pis = holder_pammo;
}

void playermovement::ammoADD(int amount) {
  playClip(GunSound::Reload);
  const int model = prefs().get(keys::mainGun);
  const int half = amount / 2;
  // A pickup of 30 gives most guns 30 rounds and the pistol 15. The sniper rifle gets 15 and 15,
  // the shotgun 45 and 30. Halves round down.
  mxammo += model == kSniperRifle ? half : amount;
  mxammo_pis += half;
  if (model == kShotgun) {
    mxammo += half;
    mxammo_pis += half;
  }
}

// An unknown kind adds nothing, yet the pickup is still heard.
void playermovement::ammoADDhorde(int amount, std::string_view kind) {
  if (kind == "r") mxammo += amount;
  if (kind == "p") mxammo_pis += amount;
  if (kind == "g") gnammo += amount;
  playClip(GunSound::Reload);
}

// The magazine sizes stay, so a later pickup can be loaded as before.
void playermovement::GetAmmo() { ammo = mxammo = ammo_pis = mxammo_pis = gnammo = 0; }

}  // namespace shabgard

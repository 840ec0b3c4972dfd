// The shots that do not depend on the loadout: the guns of fixed kits, grenades, and the horde's weapons.

#include "armoury/weapon_stats.h"
#include "hero/aim/aim.h"
#include "hero/aim/aim_mode.h"
#include "hero/camera/camera_script.h"
#include "hero/controller/gun_sounds.h"
#include "hero/controller/hero_controller.h"
#include "keys/hero.h"
#include "platform/animation/animator.h"
#include "platform/clock/random.h"

namespace shabgard {
namespace {

/// Only the chosen guns profit from a dash.
Shot plain(Shot shot) {
  // The shot came in by value, so this changes a copy and not the caller's.
  shot.takesDashBonus = false;
  return shot;
}

// Built through a function call that is not constexpr, hence const. Bullet and barrel are left at
// 0.
const Shot kFixedRifle = plain({.clip = 2, .shake = 2.5f, .shakeSeconds = 0.32f});
const Shot kFixedMachineGun = plain({.clip = 0, .shake = 3.5f, .shakeSeconds = 0.35f});
const Shot kFixedPistol =
    plain({.trigger = "shootpis", .clip = 3, .shake = 2, .shakeSeconds = 0.3f, .flash = 2});
// No clip is named, so it stays at -1 and the shot itself is silent.
const Shot kGrenade = plain({.bullet = 0, .shake = 3.5f, .shakeSeconds = 0.32f, .flash = 1});
const Shot kBigShell = plain({.bullet = 1, .shake = 6.5f, .shakeSeconds = 0.35f, .flash = 1});
// Its bullet index is into gnbullet, while the next one's is into bulletrifle; fireMinigun pairs
// each with its list.
const Shot kMinigun =
    plain({.clip = 5, .bullet = 2, .barrel = 4, .shake = 8, .shakeSeconds = 0.4f, .flash = 5});
const Shot kHerMinigun =
    plain({.clip = 5, .bullet = 1, .barrel = 1, .shake = 8, .shakeSeconds = 0.4f, .flash = 1});

// The models that the fixed guns' shots are counted as.
constexpr int kFixedRifleModel = 4, kFixedMachineGunModel = 8;

// Degrees.
constexpr float kFixedGunRecoil = 0.8f, kFixedPistolRecoil = 0.05f, kHeavyRecoil = 0.5f, kFlameRecoil = 0.01f;
// Passed to jitter by the machine gun when its barrels jitter; the fixed rifle and pistol do not
// use it.
constexpr float kFixedMachineGunJitter = 1.4f;

// Added to the bullet speed of the big gun and both miniguns, but not to a thrown grenade's.
constexpr float kHeavyExtraForce = 500;

// The late sounds of the older weapon set.
constexpr int kFirstLateShotClip = 5, kLateShotClips = 3, kLateExplosionClip = 8;
// The explosion follows almost at once, the shot sound after about a third of a second.
constexpr float kLateShotDelay = 0.34f, kLateExplosionDelay = 0.05f;

}  // namespace

// Takes a round without looking at how many are left, so the caller must make sure there is one:
// from 0 the count would go to -1.
void playermovement::fireFixedRifle() {
  discharge(kFixedRifle, mainGun());
  kickAim(WeaponKind::MainGun, kFixedGunRecoil);
  // Two counters rise per shot, one for this model and one for main guns together, so that the
  // total agrees with its parts.
  prefs().add(keys::mainGunShotsOf(kFixedRifleModel));
  prefs().add(keys::mainGunShots);
  --ammo;
}

void playermovement::fireFixedMachineGun() {
  discharge(kFixedMachineGun, mainGun());
  kickAim(WeaponKind::MainGun, kFixedGunRecoil);
  if (barrelsJitter()) jitter(kFixedMachineGunJitter, 1);
  prefs().add(keys::mainGunShotsOf(kFixedMachineGunModel));
  prefs().add(keys::mainGunShots);
  --ammo;
}

void playermovement::fireFixedPistol() {
  // The pistol kicks the aim before it discharges; the other guns here that launch a bullet do it
  // afterwards.
  kickAim(WeaponKind::Pistol, kFixedPistolRecoil);
  discharge(kFixedPistol, pistol());
  prefs().add(keys::pistolShots);
  --ammo_pis;
}

void playermovement::fireGrenade() {
  // The braces give the bullet list, the barrels and the speed. Grenades have their own list, so
  // index 0 here is not the rifle's first bullet.
  discharge(kGrenade, {gnbullet, barrelrifle, GnbulletSpeed});
  kickAim(WeaponKind::MainGun, kHeavyRecoil);
  prefs().add(keys::launcherShots);
  --gnammo;
}

// Counted as a launcher shot like a grenade, yet it takes nothing from gnammo.
void playermovement::fireBigGun() {
  discharge(kBigShell, {gnbullet, barrelrifle, GnbulletSpeed + kHeavyExtraForce});
  kickAim(WeaponKind::MainGun, kHeavyRecoil);
  prefs().add(keys::launcherShots);
}

void playermovement::fireMinigun() {
  // Must branch on the same flag as the shot below, or a bullet index would be looked up in the
  // wrong list.
  const Gun gun{Verazuz ? bulletrifle : gnbullet, barrelrifle, bulletSpeed + kHeavyExtraForce};
  discharge(Verazuz ? kHerMinigun : kMinigun, gun);
  kickAim(WeaponKind::MainGun, kHeavyRecoil);
}

// Nothing is discharged: the flame is an object that is shown, so the trigger and the camera
// shake, which come with a Shot elsewhere, are set by hand.
void playermovement::fireFlamethrower() {
  animator->setTrigger("shootrifle");
  weapon_FL_FIRE->show();
  shakeCamera(1, 0.25f);
  kickAim(WeaponKind::MainGun, kFlameRecoil);
}

Routine playermovement::LATESHOT() {
  // Without this class equipped the routine ends before its wait, so nothing is left pending.
  if (!prefs().isSet(keys::classEquipped("mw"))) co_return;
  co_await wait(kLateShotDelay);
  playClip(static_cast<GunSound>(kFirstLateShotClip + randomInt(0, kLateShotClips)));
}

Routine playermovement::LATESHOTEXPLOSION() {
  if (!prefs().isSet(keys::classEquipped("shoty"))) co_return;
  co_await wait(kLateExplosionDelay);
  // The cast is needed because the clip is kept as a plain number while playClip is given a
  // GunSound.
  playClip(static_cast<GunSound>(kLateExplosionClip));
}

}  // namespace shabgard

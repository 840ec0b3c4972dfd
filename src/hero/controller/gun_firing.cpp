// The shots of the chosen main gun and pistol. The fire buttons decide when one is due.

#include "armoury/equipped_weapon.h"
#include "armoury/weapon_stats.h"
#include "hero/aim/aim.h"
#include "hero/aim/aim_mode.h"
#include "hero/camera/camera_script.h"
#include "hero/controller/gun_sounds.h"
#include "hero/controller/hero_controller.h"
#include "keys/hero.h"
#include "hero/older_set/class_hud.h"
#include "hero/shots/bullet.h"
#include "keys/stones.h"
#include "keys/hero.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound.h"
#include "platform/clock/random.h"
#include "platform/input/input.h"

namespace shabgard {
namespace {

constexpr int kDashShotBonus = 2;
constexpr float kShotgunKick = 450;

/// The last round of the plasma rifle's magazine is a heavy one.
const Shot kLastPlasmaShot{.clip = 21, .bullet = 6, .shake = 3, .shakeSeconds = 0.34f, .flash = 3};

}  // namespace

void playermovement::fireGuns() {
  if (input().pressed("Firetest") && canFire(ammo, mxammo)) fireFixedRifle();
  if (input().pressed("Fire_T") && canFire(ammo, mxammo)) fireFixedMachineGun();
  if (input().pressed("FireGN") && canFire(gnammo)) fireGrenade();
  if (input().pressed("FireBIG") && canFireUnloaded()) fireBigGun();
  if (input().pressed("FireMINIGUN") && canFireUnloaded()) fireMinigun();
  if (input().pressed("FireFL") && canFireUnloaded()) fireFlamethrower();
  if (input().pressed("FireFL_OUT")) weapon_FL_FIRE->hide();
  if (input().pressed("Fire") && canFire(ammo, mxammo)) fireMainGun();
  if (input().pressed("FirePis") && canFire(ammo_pis, mxammo_pis)) firePistol();
  if (input().pressed("FirePistest") && canFire(ammo_pis, mxammo_pis)) fireFixedPistol();
}

/// Behind the shield a gun does nothing, and without rounds it clicks.
bool playermovement::canFire(int rounds) {
  if (isGuarding()) return false;
  if (rounds <= 0) clickEmpty();
  return rounds > 0;
}

/// The same for a gun with a reserve: when that is spent too, the player is told that his ammunition is gone.
bool playermovement::canFire(int rounds, int reserve) {
  const bool fires = canFire(rounds);
  if (!fires && !isGuarding() && reserve <= 0) {
    if (auto* notice = find<ammoout>()) notice->AMMO_OUT();
  }
  return fires;
}

/// A weapon that needs no rounds clicks behind the shield.
bool playermovement::canFireUnloaded() {
  if (isGuarding()) clickEmpty();
  return !isGuarding();
}

void playermovement::clickEmpty() {
  if (!gunsnd->playing()) playClip(GunSound::Empty);
}

void playermovement::fireMainGun() {
  const EquippedWeapon gun(WeaponKind::MainGun);
  if (const GunStats* stats = gun.gun()) {
    const Shot* shot = &stats->shot;
    prefs().add(keys::mainGunShotsOf(gun.model));
    if (gun.model == kPlasmaRifle) {
      recoil(gun, shot->jitteredBarrels);  // It bucks before the shot has left.
      if (ammo == 1) prefs().add(keys::lastRoundShots);
      discharge(ammo == 1 ? kLastPlasmaShot : *shot, mainGun());
    } else {
      discharge(*shot, mainGun());
      if (gun.model == kShotgun) shove(-kShotgunKick);
      recoil(gun, shot->jitteredBarrels);
    }
  }
  prefs().add(keys::mainGunShots);
  --ammo;
}

void playermovement::firePistol() {
  const EquippedWeapon gun(WeaponKind::Pistol);
  if (const GunStats* stats = gun.gun()) {
    Shot shot = stats->shot;
    if (gun.model == kTwinPistols) {
      shot.barrel = pis7_an_changer;
      if (shot.barrel == 1) shot.trigger = "shootpis1";
      pis7_an_changer = 1 - pis7_an_changer;
    }
    prefs().add(keys::pistolShotsOf(gun.model));
    discharge(shot, pistol());
    recoil(gun, shot.jitteredBarrels);
  }
  prefs().add(keys::pistolShots);
  --ammo_pis;
}

void playermovement::discharge(const Shot& shot, const Gun& gun) {
  animator->setTrigger(shot.trigger);
  playClip(static_cast<GunSound>(randomInt(shot.clip, shot.clip + shot.clips)));
  if (shot.shake > 0) shakeCamera(shot.shake, shot.shakeSeconds);

  const bool dashBonus = shot.takesDashBonus && dashmgs && wears(Stone::DashShot);
  for (int i = 0; i < shot.barrels; ++i) {
    auto* round = launch(gun.bullets[shot.bullet], gun.barrels[shot.barrel + i], gun.force)->get<bullet>();
    if (round && i == 0 && dashBonus) round->DamageAdder(kDashShotBonus);
  }
  if (const Ref<Object>& muzzle = gun.barrels[shot.barrel]) {
    flashclone = flash[shot.flash].spawn(muzzle->position(), lineOfFire(*muzzle).angle());
  }
}

void playermovement::recoil(const EquippedWeapon& gun, int jitteredBarrels) {
  const std::optional<float> degrees = gun.gun()->recoil.at(gun.grade(kRecoilSlot));
  if (!degrees) return;
  kickAim(gun.kind, *degrees);
  if (barrelsJitter()) jitter(*degrees, jitteredBarrels);
}

/// Turns the first main-gun barrels a little. The turns add up until `straightenBarrel`.
void playermovement::jitter(float degrees, int barrels) {
  recoil_new = randomFloat(-degrees, degrees);
  for (int i = 0; i < barrels; ++i) barrelrifle[i]->setLocalAngle(barrelrifle[i]->localAngle() + recoil_new);
}

}  // namespace shabgard

/*
 * Turns pressing, holding and releasing a fire button into shots or sword swings. `press` sets
 * `pointerDown`, `update` adds up the time held and fires when it reaches `requiredHoldTime`, and
 * `release` ends the hold. An automatic gun repeats while held, a semi-automatic one fires once
 * per press and then pauses, and a sword charges, with its swing chosen by the time held. A reload
 * stops the clock through `canshoot`.
 */
#include "hero/controls/fire_button.h"

#include "armoury/equipped_weapon.h"
#include "hero/camera/camera_script.h"
#include "hero/controller/hero_controller.h"
#include "hero/controls/button_cooldown.h"
#include "hero/melee/melee.h"
#include "keys/layers.h"
#include "keys/tags.h"
#include "platform/animation/animator.h"
#include "platform/clock/game_time.h"
#include "platform/core/entry_at.h"

namespace shabgard {
namespace {

constexpr float kFirstMissionInterval = 0.11f, kFirstMissionReload = 2;

// Seconds of charge. Where light and heavy overlap, he swings both.
constexpr float kLightBelow = 2, kHeavyFrom = 1.5f, kFullFrom = 4;

// Seconds that each swing takes off the sword's cooldown.
constexpr float kLightSaving = 1, kHeavySaving = 0.5f;

/// The second hero holds every sword in both hands.
constexpr Grip kVerazuzGrip = Grip::TwoHands;

/// His pose while he charges a swing, by how he holds the sword.
constexpr std::string_view chargePose(Grip grip) {
  switch (grip) {
    case Grip::Pair: return "hold_attack1";
    case Grip::TwoHands: return "hold_attack2";
    default: return "hold_attack";
  }
}

float reloadTime(const EquippedWeapon& chosen) {
  return chosen.gun()->reload.at(chosen.grade(kReloadSlot)).value_or(chosen.gun()->baseReload);
}

}  // namespace

void GUNFIRE::start() {
  player = findByTag(tags::kHero);
  if (sword.cleared()) {
    if (firstmission) {
      requiredHoldTime = kFirstMissionInterval;
      riflereloadtime = kFirstMissionReload;
    } else if (Pis) {
      takePistolPace();
    } else if (Pis.cleared()) {
      takeMainGunPace();
    }
  }
  // `setPace` may have changed `Pis`, so this has to come after it. With no hold required, a
  // semi-automatic gun fires in the first `update` after the press.
  if (Pis) requiredHoldTime = 0;
}

void GUNFIRE::takeMainGunPace() {
  const EquippedWeapon chosen(WeaponKind::MainGun);
  const GunStats* gun = chosen.gun();
  if (!gun) return;
  riflereloadtime = reloadTime(chosen);
  setPace(gun->automatic, gun->topUpgrade.at(chosen.grade(kTopSlot)).value_or(gun->interval));
}

void GUNFIRE::takePistolPace() {
  const EquippedWeapon chosen(WeaponKind::Pistol);
  const GunStats* gun = chosen.gun();
  if (!gun) return;
  pisreloadtime = reloadTime(chosen);
  setPace(gun->automatic, gun->interval);
}

void GUNFIRE::setPace(bool automatic, float interval) {
  // From here on `Pis` means semi-automatic, whichever gun it is: an automatic pistol clears it
  // and a semi-automatic main gun sets it. The interval then serves as the hold between shots or
  // as the pause after one.
  Pis = !automatic;
  (automatic ? requiredHoldTime : semiauto) = interval;
}

void GUNFIRE::press() {
  player = findByTag(tags::kHero);
  if (object().layer() == layers::kEvade) return;
  // A press during the pause of a semi-automatic gun is dropped, not saved for later.
  if (!Pis || pisdone) pointerDown = true;
  if (sword) beginCharge();
}

void GUNFIRE::update() {
  if (!pointerDown || !canshoot) return;
  pointerDownTimer += frameTime();
  // Time beyond the interval is discarded by `Reset`. At 60 frames a second, 0.11 seconds is
  // reached in the seventh frame, about 0.117, and each further shot takes seven frames again.
  if (pointerDownTimer >= requiredHoldTime) {
    onLongClick.fire();
    if (sword) {
      swing("max", 0);
      // Otherwise letting go would swing a second time through `endCharge`.
      pointerDown = false;
    }
    Reset();
  }
  if (sword && pointerDownTimer >= kFullFrom) shakeCamera(0.8f, 0.1f);
}

void GUNFIRE::release() {
  // Has to come before `Reset`, which clears the time that `endCharge` reads.
  if (sword && pointerDown) endCharge();
  pointerDown = false;
  // A semi-automatic gun is reset only by its shot, since `Reset` would start another pause.
  if (!Pis) Reset();
}

void GUNFIRE::Reset() {
  pointerDownTimer = 0;
  if (!Pis) return;
  pointerDown = pisdone = false;
  after(semiauto, [this] { pisdone = true; });
}

void GUNFIRE::reload() {
  player = findByTag(tags::kHero);
  if (auto* hero = player->get<playermovement>()) hero->Reload_MAINGUN();
  holdFireFor(riflereloadtime);
}

void GUNFIRE::reloadpis() {
  player = findByTag(tags::kHero);
  if (auto* hero = player->get<playermovement>()) hero->Reload_PISGUN();
  holdFireFor(pisreloadtime);
}

void GUNFIRE::holdFireFor(float seconds) {
  // A button still held keeps `pointerDown`, so an automatic gun resumes by itself after the
  // reload.
  canshoot = false;
  after(seconds, [this] { canshoot = true; });
}

void GUNFIRE::beginCharge() {
  swordhold->show();
  auto* hero = player->get<playermovement>();
  if (!hero || hero->isGuarding()) return;  // No swing would come to end the pose.
  hero->stop();
  const SwordStats* sword = swordStats(prefs().get(keys::sword));
  // The second hero's grip is fixed, so he needs no stats; for the first, a sword without stats
  // sets no pose.
  if (Verazuz || sword) hero->animator->setTrigger(chargePose(Verazuz ? kVerazuzGrip : sword->grip));
}

void GUNFIRE::endCharge() {
  const float held = pointerDownTimer;
  // Held for 1 second he swings light, for 1.7 light and then heavy "a", for 3 only heavy, for 4.5
  // "max". After a double swing the second cooldown replaces the first, so only the heavy saving
  // of 0.5 counts.
  if (held < kLightBelow) swing({}, kLightSaving);
  if (held >= kHeavyFrom && held < kFullFrom) swing("a", kHeavySaving);
  if (held >= kFullFrom) swing("max", 0);
}

void GUNFIRE::swing(std::string_view heavyType, float cooldownSaved) {
  swordhold->hide();
  if (auto* melee = player->get<playercombat>())
    heavyType.empty() ? melee->LIGHTATTACK() : melee->HEAVYATTACK(heavyType);
  if (auto* cooldown = object().get<buttondisabler>()) cooldown->startercntdwn(cooldownSaved);
}

}  // namespace shabgard

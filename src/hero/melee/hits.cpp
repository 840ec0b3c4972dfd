// What a swing or a kick hits, and how the hit is felt.

#include "armoury/equipped_weapon.h"
#include "combat/damage.h"
#include "hero/camera/camera_script.h"
#include "hero/controller/hero_controller.h"
#include "hero/melee/melee.h"
#include "hero/shield/rage.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound.h"
#include "platform/clock/random.h"
#include "platform/physics/queries.h"
#include "platform/physics/shapes.h"

namespace shabgard {
namespace {

constexpr float kHitStopSeconds = 0.07f;

constexpr Vec2 kUsualCentre{3.15625f, 6.940849f};
constexpr Vec2 kWideCentre{8.18f, 6.940849f};
constexpr float kWideReach = 8.75f;
constexpr float kWideSeconds = 1.1f;

}  // namespace

std::vector<Shape*> playercombat::within(float radius, LayerMask layers) const {
  return overlapCircle(attackpoint->position(), radius, layers);
}

// The order matters: a cut may raise `attackdamage` for a shield, and `breakThings` then uses that
// value. The count `c` is cleared last, ready for the next swing.
void playercombat::Attack() {
  // Looked for first, since the cut may break a shield or end its bearer.
  const bool meetsShield = !within(attackrange, enshieldlayers).empty();
  cutEnemies();
  breakThings(attackrange, bool(enobsnd));
  if (meetsShield) glanceOffShield();
  // This depends on `havalayers` alone, so the sound of a miss can accompany a hit.
  if (!within(attackrange, havalayers).empty()) nothit->play();
  c = 0;
}

/// A swing cuts the first close enemy that it finds and no other; with none, it cuts every archer.
void playercombat::cutEnemies() {
  const std::vector<Shape*> close = within(attackrange, enemylayers);
  const std::vector<Shape*> archers = within(attackrange, enemyarrowlayers);
  for (Shape* shape : close) {
    Foe* enemy = foeOf(shape->object());
    // One enemy may own several shapes; once `c` is 1 the remaining shapes are passed over.
    if (!enemy || c != 0) continue;
    // For the second hero, the shape must sit on the enemy's own object to count as a shield break
    // here.
    cut(*enemy, shape->object(), Verazuz && &enemy->object() == &shape->object());
    ++c;
  }
  for (Shape* shape : archers) {
    // This loop leaves `c` alone, so every archer is cut if no close enemy was, and none
    // otherwise.
    if (Foe* archer = foeOf(shape->object()); archer && c == 0) cut(*archer, shape->object(), Verazuz);
  }
  // Shapes are counted here, not enemies, so a shape without a `Foe` still brings the shake and
  // the freeze.
  if (close.empty() && archers.empty()) return;
  shakeCamera(1, 0.3f);
  hitStop();
}

void playercombat::cut(Foe& enemy, Object& struck, bool breaksWithAnySword) {
  const bool breaksShields = breaksWithAnySword || prefs().get(keys::sword) == kBreakerSword;
  // The bonus replaces the damage of the charge and is not added to it. All three are needed: a
  // breaking sword, a full charge and at least 1 point of shield.
  if (breaksShields && heavymax && enemy.shieldHealth() >= 1) attackdamage = damagepowerup3;
  enemy.takeDamage(blowOn(struck, HitKind::Blow, static_cast<float>(attackdamage)));
  playHitSound(enemy.armoured());
  countHitLanded();
}

Damage playercombat::blowOn(Object& struck, HitKind kind, float amount) {
  return {.amount = amount, .kind = kind, .weapon = Weapon::HeroSword, .struck = &struck};
}

void playercombat::glanceOffShield() {
  hitmetal->play();
  attack->setTrigger("deflect");
  shakeCamera(4, 0.5f);
  if (hero_) hero_->stop();
  Slow();  // The swing's own wait may have ended already.
}

void playercombat::KickAttack() {
  attack->setTrigger(oneIn(2) ? "kick1" : "kick2");
  // A kick lands on one enemy at most, and archers are tried only when no close enemy was kicked.
  if (kickFirstOn(enemylayers)) {
    kickhit->play();
  } else {
    kickFirstOn(enemyarrowlayers);
  }
  breakThings(kickrange, true);
  if (!within(kickrange, havalayers).empty()) nothitkick->play();
  e = 0;
}

/// Every crate or drone in reach takes the damage of the last swing, kicked or cut.
void playercombat::breakThings(float radius, bool ringing) {
  for (Shape* shape : within(radius, enemyobjectlayers)) {
    const bool broke = strike(shape->object(), blowOn(shape->object(), HitKind::Blow, static_cast<float>(attackdamage)));
    if (broke && ringing) {
      hitmetal->stop();
      hitmetal->play();
    }
  }
}

bool playercombat::kickFirstOn(LayerMask layers) {
  for (Shape* shape : within(kickrange, layers)) {
    Foe* enemy = foeOf(shape->object());
    if (!enemy) continue;
    ++e;
    enemy->takeDamage(blowOn(shape->object(), HitKind::Kick, static_cast<float>(kickdamage)));
    countHitLanded();
    hitStop();
    return true;
  }
  return false;
}

// The animator stays off until `TIMEBACK1` turns it on again 0.07 seconds later.
void playercombat::hitStop() {
  attack->setEnabled(false);
  TIMEBACK1();
}

Routine playercombat::TIMEBACK1() {
  co_await wait(kHitStopSeconds);
  attack->setEnabled(true);
}

void playercombat::AtackRangeWider() {
  // During a wide swing `attackrange` is already 8.75; saving it again would make the wide reach
  // permanent. A reach of 0.5 is saved once and comes back after the last wide swing.
  if (!wideSwing_.running()) ownReach_ = attackrange;
  // Without this the earlier countdown would end the new wide swing too soon.
  wideSwing_.stop();
  attackpoint->setLocalPosition(kWideCentre);
  attackrange = kWideReach;
  wideSwing_ = Smaller();
}

// The reach returns to the saved value, but the centre to a fixed one, whatever it was before.
Routine playercombat::Smaller() {
  co_await wait(kWideSeconds);
  attackpoint->setLocalPosition(kUsualCentre);
  attackrange = ownReach_;
}

}  // namespace shabgard

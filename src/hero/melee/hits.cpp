// What a swing or a kick hits, and how the hit is felt.

#include "armoury/equipped_weapon.h"
#include "hero/camera/camera_script.h"
#include "hero/controller/hero_controller.h"
#include "hero/melee/melee.h"
#include "hero/shield/rage.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound.h"
#include "platform/clock/random.h"
#include "platform/physics/queries.h"
#include "platform/physics/shapes.h"
#include "world/enemies/ranged_enemy.h"
#include "world/enemies/special/machines.h"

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

void playercombat::Attack() {
  // Looked for first, since the cut may break a shield or end its bearer.
  const bool meetsShield = !within(attackrange, enshieldlayers).empty();
  cutEnemies();
  breakThings(attackrange, bool(enobsnd));
  if (meetsShield) glanceOffShield();
  if (!within(attackrange, havalayers).empty()) nothit->play();
  c = 0;
}

/// A swing cuts the first close enemy that it finds and no other; with none, it cuts every archer.
void playercombat::cutEnemies() {
  const std::vector<Shape*> close = within(attackrange, enemylayers);
  const std::vector<Shape*> archers = within(attackrange, enemyarrowlayers);
  for (const Shape* shape : close) {
    auto* enemy = shape->object().getInParents<EnemyBase>();
    if (!enemy || c != 0) continue;
    cut(*enemy, Verazuz && &enemy->object() == &shape->object());
    ++c;
  }
  for (const Shape* shape : archers) {
    if (auto* archer = shape->object().getInParents<ENEMYARROWMAN>(); archer && c == 0) cut(*archer, Verazuz);
  }
  if (close.empty() && archers.empty()) return;
  shakeCamera(1, 0.3f);
  hitStop();
}

void playercombat::cut(Enemy& enemy, bool breaksWithAnySword) {
  const bool breaksShields = breaksWithAnySword || prefs().get(keys::sword) == kBreakerSword;
  if (breaksShields && heavymax && enemy.healthSH >= 1) attackdamage = damagepowerup3;
  enemy.takeBlow(attackdamage);
  playHitSound(enemy.Cyborg == "t");
  countHitLanded();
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
  for (const Shape* shape : within(radius, enemyobjectlayers)) {
    auto* thing = shape->object().get<enemyobject>();
    if (!thing) continue;
    if (ringing) {
      hitmetal->stop();
      hitmetal->play();
    }
    thing->takedamage(static_cast<float>(attackdamage));
  }
}

bool playercombat::kickFirstOn(LayerMask layers) {
  for (const Shape* shape : within(kickrange, layers)) {
    auto* enemy = shape->object().getInParents<Enemy>();
    if (!enemy) continue;
    ++e;
    enemy->TAKEAKICK(kickdamage);
    countHitLanded();
    hitStop();
    return true;
  }
  return false;
}

void playercombat::hitStop() {
  attack->setEnabled(false);
  TIMEBACK1();
}

Routine playercombat::TIMEBACK1() {
  co_await wait(kHitStopSeconds);
  attack->setEnabled(true);
}

void playercombat::AtackRangeWider() {
  if (!wideSwing_.running()) ownReach_ = attackrange;
  wideSwing_.stop();
  attackpoint->setLocalPosition(kWideCentre);
  attackrange = kWideReach;
  wideSwing_ = Smaller();
}

Routine playercombat::Smaller() {
  co_await wait(kWideSeconds);
  attackpoint->setLocalPosition(kUsualCentre);
  attackrange = ownReach_;
}

}  // namespace shabgard

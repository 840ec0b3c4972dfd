// An enemy's start and its chase of the hero.

#include "world/enemies/enemy.h"

#include <algorithm>

#include "keys/codes.h"
#include "keys/tags.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound.h"
#include "platform/clock/game_time.h"
#include "platform/core/strings.h"
#include "platform/physics/body.h"
#include "platform/physics/shapes.h"
#include "platform/scene/registration.h"
#include "platform/ui/image.h"
#include "world/enemies/crowd.h"
#include "world/enemies/damage_number.h"
#include "world/enemies/difficulty.h"

namespace shabgard {
namespace {

// On the easy difficulty, an enemy that has at least so much loses so much.
constexpr float kEasyHealthFrom = 75, kEasyHealthCut = 70;
constexpr float kEasyShieldFrom = 50, kEasyShieldCut = 40;

constexpr float kRushSpeedBonus = 5;
constexpr float kTopHordeSpeed = 19;
constexpr float kDizzyPace = 0.5f;
constexpr float kSlowedSpeed = 1, kSlowedAnimation = 0.1f;
constexpr float kKnockbackSeconds = 0.5f;
constexpr float kRecoverySeconds = 0.8f;
constexpr float kBurnPerStep = 2.5f;

}  // namespace

bool Enemy::alive() const { return healthbar && healthbar->enabled(); }

bool Enemy::inRush() const { return surv && inRushHorde(); }

void Enemy::wake() { rb2d = object().get<Body>(); }

void Enemy::start() {
  if (footgethurt) {
    loseLegs();
    lieDown();
  }
  if (auto* number = dmgtxt->get<textrotation>()) number->EN = object();
  healthbarSH->setEnabled(static_cast<bool>(shield));

  if (!surv) fitDifficulty();
  speedholder = movespeed;
  if (surv) joinHorde();
  health = starthealth;
  healthSH = starthealthSH;
}

Toughening Enemy::toughen(const Toughening& change) {
  if (difficultyIs(codes::kEasy)) {
    if (shield && healthSH >= kEasyShieldFrom) starthealthSH -= kEasyShieldCut;
    if (health >= kEasyHealthFrom) starthealth -= kEasyHealthCut;
  }
  starthealth += change.health;
  movespeed += change.speed;
  return change;
}

void Enemy::joinHorde() {
  if (inRush()) speedholder += kRushSpeedBonus;
  starthealth += static_cast<float>(hordeBuff("heal"));
  speedholder += static_cast<float>(hordeBuff("speed"));
  speedholder = std::min(speedholder, kTopHordeSpeed);
}

int Enemy::hordeBuff(std::string_view buff) const {
  return readFirst<int>("GOODPERK_HORDE", concat(Cyborg == "t" ? "cyborg" : "human", buff)).value_or(0);
}

void Enemy::update() {
  if (animator->inState(footgethurt ? "WalkLeg" : "Walk")) {
    movespeed = speedholder;
  } else {
    movespeed = animator->inState("ENGIJ") ? speedholder * kDizzyPace : 0;
  }

  player1 = findByTag(tags::kHero);
  if (!kickhold && alive()) {
    const float away = distance(object().position(), player1->position());
    if (!player1 || away > angerrange) {
      stopchasingplayer();
    } else if (away < angerrange && away > stoprange) {
      after(chaseDelay(), [this] { chaseplayer(); });
      animator->setTrigger(footgethurt ? "walkLeg" : "walk");
    } else if (away < angerrange && away < stoprange) {
      closeIn(away);
    }
  }

  if (slower) {
    animator->setFloat("Speed", kSlowedAnimation);
    movespeed = kSlowedSpeed;
  }
}

void Enemy::chaseplayer() {
  if (!alive() || !player1) return rb2d->setVelocity({});
  const float side = object().position().x <= player1->position().x ? 1 : -1;
  rb2d->setVelocity({side * movespeed, 0});
  object().setScale({side * x, y});
}

void Enemy::stopchasingplayer() {
  rb2d->setVelocity({});
  stopchasingplayer1();
  animator->setTrigger(footgethurt ? "IdleLeg" : "idle");
}

void Enemy::stopchasingplayer1() { animator->resetTrigger(walkTrigger()); }

void Enemy::walksound() { walksnd->play(); }

void Enemy::step() {
  keepApartInTheCrowd(*this, frameTime());
  if (!knockback) return;
  pushBack(temper_.kickForce);
  rb2d->setVelocity({});
  after(kKnockbackSeconds, [this] { knockback = false; });
}

void Enemy::pushBack(float force) { rb2d->addForce({object().scale().x < 0 ? force : -force, 0}); }

Routine Enemy::CANWALK() {
  co_await wait(kRecoverySeconds);
  movespeed = speedholder;
}

void Enemy::triggerStay(Shape& other) {
  if (other.object().hasTag(tags::kEnemyFire)) takeBlow(kBurnPerStep);
}

}  // namespace shabgard

// An enemy's start and its chase of the hero.

#include "world/enemies/enemy.h"

#include <algorithm>

#include "keys/codes.h"
#include "keys/tags.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound.h"
#include "platform/clock/game_time.h"
#include "platform/content/table.h"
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

/// What an enemy's state does to him, from the group `enemies` of `tables/world/tuning.yaml`.
struct Fighting {
  /// On the easy difficulty, an enemy that has at least so much loses so much.
  float easyHealthFrom, easyHealthCut, easyShieldFrom, easyShieldCut;
  float rushSpeedBonus, topHordeSpeed;  ///< In a horde.
  float dizzyPace;                      ///< The share of his speed while he is dizzy.
  float slowedSpeed, slowedAnimation;
  float knockbackSeconds, recoverySeconds;
  float burnPerStep;  ///< Fire's damage at each physics step in it.
  EXPOSE(easyHealthFrom, easyHealthCut, easyShieldFrom, easyShieldCut, rushSpeedBonus, topHordeSpeed,
         dizzyPace, slowedSpeed, slowedAnimation, knockbackSeconds, recoverySeconds, burnPerStep)
};

// The table is read on the first call and kept, so later calls cost nothing and see the same
// values.
const Fighting& fighting() {
  static const auto kFighting = tuning<Fighting>("world/tuning", "enemies");
  return kFighting;
}

}  // namespace

// Health at 0 does not count as death here: `fall` ends the life by disabling the bar.
bool Enemy::alive() const { return healthbar && healthbar->enabled(); }

bool Enemy::inRush() const { return surv && inRushHorde(); }

void Enemy::wake() { rb2d = object().get<Body>(); }

void Enemy::start() {
  // An enemy can begin as a crawler. It pays no slowdown for that, since `loseLegs` leaves
  // `speedholder` alone.
  if (footgethurt) {
    loseLegs();
    lieDown();
  }
  if (auto* number = dmgtxt->get<textrotation>()) number->EN = object();
  healthbarSH->setEnabled(static_cast<bool>(shield));

  // This must precede the copies below: it changes `starthealth` and `movespeed`, from which
  // health and `speedholder` are then taken.
  if (!surv) fitDifficulty();
  speedholder = movespeed;
  if (surv) joinHorde();
  health = starthealth;
  healthSH = starthealthSH;
}

// The thresholds are compared with the present `health` and `healthSH`, but the cuts fall on the
// starting values, which `start` copies over them afterwards.
Toughening Enemy::toughen(const Toughening& change) {
  if (difficultyIs(codes::kEasy)) {
    const Fighting& easy = fighting();
    if (shield && healthSH >= easy.easyShieldFrom) starthealthSH -= easy.easyShieldCut;
    if (health >= easy.easyHealthFrom) starthealth -= easy.easyHealthCut;
  }
  starthealth += change.health;
  movespeed += change.speed;
  return change;
}

// Works on `speedholder`, because `update` overwrites `movespeed` each frame. The cap comes last,
// so that rush bonus and buffs together cannot pass it; health has no cap.
void Enemy::joinHorde() {
  if (inRush()) speedholder += fighting().rushSpeedBonus;
  starthealth += static_cast<float>(hordeBuff("heal"));
  speedholder += static_cast<float>(hordeBuff("speed"));
  speedholder = std::min(speedholder, fighting().topHordeSpeed);
}

int Enemy::hordeBuff(std::string_view buff) const {
  // Only "t" reads the cyborg totals; an enemy under a helmet, "h", shares the human ones. A total
  // that was never stored counts as 0.
  return readFirst<int>("GOODPERK_HORDE", concat(Cyborg == "t" ? "cyborg" : "human", buff)).value_or(0);
}

void Enemy::update() {
  // The animation decides the pace anew in each frame, so a lasting change of speed has to go into
  // `speedholder`. With a `speedholder` of 4 and a `dizzyPace` of 0.5, a dizzy enemy moves at 2.
  if (animator->inState(footgethurt ? "WalkLeg" : "Walk")) {
    movespeed = speedholder;
  } else {
    movespeed = animator->inState("ENGIJ") ? speedholder * fighting().dizzyPace : 0;
  }

  player1 = findByTag(tags::kHero);
  if (!kickhold && alive()) {
    const float away = distance(object().position(), player1->position());
    if (!player1 || away > angerrange) {
      stopchasingplayer();
    } else if (away < angerrange && away > stoprange) {
      // Each frame of the chase queues another delayed step, so the enemy follows the hero's side
      // with a lag. `chaseplayer` checks life and hero again, as either may be gone by then.
      after(chaseDelay(), [this] { chaseplayer(); });
      animator->setTrigger(footgethurt ? "walkLeg" : "walk");
    } else if (away < angerrange && away < stoprange) {
      closeIn(away);
    }
  }

  // Stays last, so that the slowed speed replaces whichever pace the animation gave, even 0.
  if (slower) {
    animator->setFloat("Speed", fighting().slowedAnimation);
    movespeed = fighting().slowedSpeed;
  }
}

void Enemy::chaseplayer() {
  if (!alive() || !player1) return rb2d->setVelocity({});
  // A hero at the same x counts as being on the right. With him on the left and an `x` of 1, the
  // scale becomes -1 and the velocity `-movespeed`.
  const float side = object().position().x <= player1->position().x ? 1 : -1;
  rb2d->setVelocity({side * movespeed, 0});
  object().setScale({side * x, y});
}

void Enemy::stopchasingplayer() {
  rb2d->setVelocity({});
  // Clears a walk trigger that is still pending, which could otherwise set the enemy walking again
  // after the idle one.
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
  // Each step of the knockback queues its own end; the first to come due clears the flag and so
  // stops the pushing.
  after(fighting().knockbackSeconds, [this] { knockback = false; });
}

// Pushes against the way it faces: at a scale of -1, facing left, a force of 1250 drives it to the
// right.
void Enemy::pushBack(float force) { rb2d->addForce({object().scale().x < 0 ? force : -force, 0}); }

Routine Enemy::CANWALK() {
  co_await wait(fighting().recoverySeconds);
  // `speedholder` is read after the wait, so a slowdown suffered meanwhile is kept.
  movespeed = speedholder;
}

void Enemy::triggerStay(Shape& other) {
  if (other.object().hasTag(tags::kEnemyFire)) takeBlow(fighting().burnPerStep);
}

}  // namespace shabgard

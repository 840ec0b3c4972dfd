/*
 * Turns the shared chase into that of an enemy who shoots from a distance. It faces the hero in
 * every frame, walks until he is within `stoprange`, then halts and triggers one of two attacks. A
 * timer redraws the choice between them. Hits go through the shared steps of `Enemy`, which also
 * decide when it dies.
 */
#include "world/enemies/ranged_enemy.h"

#include "combat/kill.h"
#include "keys/armoury.h"
#include "keys/tags.h"
#include "keys/world.h"
#include "platform/animation/animator.h"
#include "platform/clock/random.h"
#include "platform/physics/body.h"
#include "world/enemies/difficulty.h"
#include "world/enemies/spoils.h"

namespace shabgard {
namespace {

constexpr float kChaseDelay = 1.2f;
constexpr float kSecondsPerAttackChoice = 10;
// Draws run from 0 to 3 and only 2 picks the second attack, so it comes up about one time in four.
constexpr int kAttackChoices = 4, kSecondAttack = 2;
constexpr FlagKey kLongSlowSkill = keys::classSkill("ms", 33);
constexpr float kLongSlowSeconds = 14;

}  // namespace

ENEMYARROWMAN::ENEMYARROWMAN() : Enemy({.walkTrigger = "run", .kickForce = 1250, .deathsByBlow = 2}) {}

void ENEMYARROWMAN::start() {
  varyAttacks();
  if (prefs().isSet(kLongSlowSkill)) slowtm = kLongSlowSeconds;
  Enemy::start();
}

void ENEMYARROWMAN::fitDifficulty() { toughen(difficultyRow().archer); }

Routine ENEMYARROWMAN::varyAttacks() {
  while (true) {
    // Waits before it draws, so `attackfinder` keeps its initial value for the first ten seconds.
    co_await wait(kSecondsPerAttackChoice);
    attackfinder = randomInt(0, kAttackChoices);
  }
}

void ENEMYARROWMAN::update() {
  if (const Object* hero = findByTag(tags::kHero); hero && alive()) {
    object().setScale({object().position().x <= hero->position().x ? 1.f : -1.f, 1});
  }
  Enemy::update();
}

float ENEMYARROWMAN::chaseDelay() const { return kChaseDelay; }

void ENEMYARROWMAN::chaseplayer() {
  Enemy::chaseplayer();
  // The shared `update` sets only `walk` or `walkLeg`, so this kind's own `run` has to be set
  // here.
  animator->setTrigger(walkTrigger());
}

void ENEMYARROWMAN::closeIn(float distance) {
  rb2d->setVelocity({});
  animator->resetTrigger("run");
  if (distance < magiccloserange) return animator->resetTrigger("hit_close");
  // While it is already crouching or aiming, no further attack is triggered.
  if (animator->inState("crouch") || animator->inState("Aim")) return;
  const bool second = attackfinder == kSecondAttack;
  animator->setTrigger(second ? "arrow1" : "arrow");
  // Clears the other attack, which may still be pending from before the last draw.
  animator->resetTrigger(second ? "arrow" : "arrow1");
}

Routine ENEMYARROWMAN::SLOWme() {
  slower = true;
  co_await wait(slowtm);
  slower = false;
  movespeed = speedholder;
  // `update` sets only the slowed rate, so the normal one has to be restored here.
  animator->setFloat("Speed", 1);
}

void ENEMYARROWMAN::takedamageENBL(float damage) {
  showDamage(damage);
  sufferShot(damage);
}

void ENEMYARROWMAN::takedamageHead(float damage) {
  damage = sufferHeadShot(damage);
  // The shield also takes head shots, with their bonus: 30 on a bare head costs it 60 outside a
  // rush.
  if (shielded()) {
    wearShield(damage);
    SHIELDASARinstiate.spawnAt(bloodplaceAndhieldasarplace);
    return stopchasingplayer();
  }
  animator->resetTrigger("run");
  bleed(damage);
  dieIfShotDead();
}

// The drawn leg only decides where the hit shows; both share `healthFoot`.
void ENEMYARROWMAN::takedamageFoot(float damage) { sufferLegShot(damage, Foot[randomInt(0, 2)]); }

// Achievements and challenges see its kills at their next look.
void ENEMYARROWMAN::describe(Kill& kill) const {
  kill.kind = type;
  kill.farjamSign = enmodel;
  kill.sorts = {keys::rangedKills};
}

// Drops a pending shot, so that the corpse does not play it.
void ENEMYARROWMAN::mourn() { animator->resetTrigger("arrow"); }

}  // namespace shabgard

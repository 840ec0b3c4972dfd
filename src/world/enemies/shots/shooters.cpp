/*
 * Spawns enemy projectiles, either when an animation event calls `arrowshot` or when a clock runs
 * out. `TimedShooter` holds that clock; the flyer and the turret differ in when they let it run
 * and where the shot leaves. `lightning_attack` moves muzzles above the hero every frame and fires
 * the `arrowshot` on its own object. The projectiles get only a place here and find their own aim.
 */
#include "world/enemies/shots/shooters.h"

#include <algorithm>

#include "keys/tags.h"
#include "platform/clock/game_time.h"
#include "platform/clock/random.h"
#include "platform/physics/shapes.h"

namespace shabgard {
namespace {

constexpr int kVolley = 3;

constexpr int kSkyHeight = 40;
constexpr int kSkyPoints = 8;
constexpr int kSkyHalfWidth = 30, kSkyLowest = 35, kSkyHighest = 60;

Vec2 wholeUnits(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

}  // namespace

void arrowshot::shot() {
  if (multiple) return shotmultiple();
  projectile.spawnAt(shootplace);
  flashAt(shootplace);
}

// Needs at least three entries in `shootplaces`; the flash shows at the first alone.
void arrowshot::shotmultiple() {
  for (int muzzle = 0; muzzle < kVolley; ++muzzle) projectile.spawnAt(shootplaces[muzzle]);
  flashAt(shootplaces[0]);
}

void arrowshot::shotmorethanone() {
  const Template* choices[] = {&projectile, &projectile1, &projectile2};
  randomPick(choices)->spawnAt(shootplace);
}

void arrowshot::shotgnlaucnher(int type) {
  if (type == 0) projectile.spawnAt(shootplace);
  if (type != 1) return;
  projectile1.spawnAt(shootplaces[0]);
  flashAt(shootplaces[0]);
}

// The projectiles all leave from one muzzle and are told no target. Those of type "friend" each
// draw one as they start, so two may fly to the same enemy.
void arrowshot::heal() {
  enemy_S.clear();
  for (Object* enemy : allByTag(tags::kEnemy)) {
    enemy_S.emplace_back(enemy);
    projectile.spawnAt(shootplace);
  }
}

void arrowshot::flashAt(const Ref<Object>& muzzle) {
  if (shoteffect && muzzle) flashclone = flash.spawn(muzzle->position(), muzzle->right().angle());
}

// The frame that fires takes no time off, and any overshoot is dropped. With 0.03 s left and
// frames of 0.02 s, two calls bring the clock to -0.01 and the third fires. A clock that starts at
// 0 fires on the first call.
void TimedShooter::fireWhenDue(const Ref<Object>& muzzle) {
  if (timebtwshot > 0) {
    timebtwshot -= frameTime();
  } else {
    projectile.spawnAt(muzzle);
    timebtwshot = starttimebwwshot;
  }
}

void enemyfire::update() {
  if (!player) player = findByTag(tags::kFlyersTarget);
  if (!player) return;
  const Vec2 way = player->position() - object().position();
  // Capping the approach at `away` keeps a long frame from carrying it past the hero.
  const float away = way.length(), stride = speed * frameTime();
  if (away > stoppingdistance) {
    object().moveBy(way.normalized() * std::min(stride, away));
    // With distances of 10 and 5, it holds and faces forward at 7, closes in at 12 and backs off
    // at 4. At exactly 10 or 5 it neither moves nor turns. It fires in every case.
    object().setZ(0);
  } else if (away < stoppingdistance && away > retreatdistance) {
    object().setScale({tooloarz, tooloarz});
  } else if (away < retreatdistance) {
    object().moveBy(way.normalized() * -stride);
    object().setZ(0);
    object().setScale({-tooloarz, tooloarz});
  }
  fireWhenDue(object());
}

bool enemyfirestay::seesHero() {
  player = findByTag(tags::kHero);
  return player && distance(object().position(), player->position()) < angerrange;
}

void enemyfirestay::update() {
  if (playershot == "f" || (playershot == "h" && en) || (playershot == "t" && seesHero())) {
    fireWhenDue(shotpoint);
  }
}

// Set on every contact, not just the first: when one of two enemies leaves, `triggerEnd` clears
// the flag and the one still inside sets it again.
void enemyfirestay::triggerStay(Shape& other) {
  if (other.object().hasTag(tags::kEnemy)) en = true;
}

void enemyfirestay::triggerEnd(Shape& other) {
  if (other.object().hasTag(tags::kEnemy)) en = false;
}

void lightning_attack::update() {
  player1 = findByTag(tags::kHero);
  if (!player1) return;
  const Vec2 hero = player1->position();
  dest[0]->setPosition(hero + wholeUnits(lastboss ? randomInt(-1, 1) : 0, kSkyHeight));
  // The last boss needs eight entries in `dest`; otherwise the first is enough.
  for (int point = 1; lastboss && point < kSkyPoints; ++point) {
    const int aside = randomInt(-kSkyHalfWidth, kSkyHalfWidth);
    dest[point]->setPosition(hero + wholeUnits(aside, randomInt(kSkyLowest, kSkyHighest)));
  }
  if (changer == 0) strike();
}

Routine lightning_attack::strike() {
  // Raised before the wait, so that the updates in between do not start a second strike.
  changer = 1;
  co_await wait(static_cast<float>(a));
  if (auto* gun = object().get<arrowshot>(); gun && lastboss.cleared()) gun->shot();
  changer = 0;
}

}  // namespace shabgard

/*
 * Aims a shot once as it starts, then lets its velocity carry it until a trigger contact ends the
 * flight. `start` fits damage, speed and aim error first, because the offset and the velocity are
 * worked out from them. `triggerBegin` then sorts what was met: a shield blocks, a body goes
 * through `Attack`, and the ground removes the shot.
 */
#include "world/enemies/shots/projectile.h"

#include <algorithm>

#include "combat/damage.h"
#include "keys/progression.h"
#include "keys/scenes.h"
#include "keys/tags.h"
#include "platform/clock/random.h"
#include "platform/physics/body.h"
#include "platform/physics/queries.h"
#include "platform/scene/scenes.h"
#include "world/enemies/difficulty.h"
#include "world/enemies/strike.h"

namespace shabgard {
namespace {

/// Each level of the skill weakens one more of these types.
constexpr IntKey kWardingSkill = keys::skillLevel(9);
constexpr std::string_view kWardedTypes[] = {"p", "b", "s", "d"};

}  // namespace

void projectile::fitDifficultyAndSkill() {
  if (!scenes().isCurrent(kHordeScene)) {
    const Hastening& row = difficultyRow().shot;
    attackdamage += row.damage;
    speed += row.speed;
    badaimy += row.aimError;
  }
  // Level 2 covers "p" and "b", so a "b" shot of 5 damage deals 4, while an "s" shot keeps its 5.
  // A level below 1 or above 4 changes nothing.
  const int level = prefs().get(kWardingSkill);
  if (level < 1 || level > std::ssize(kWardedTypes)) return;
  if (std::count(kWardedTypes, kWardedTypes + level, type) != 0) --attackdamage;
}

void projectile::start() {
  rb = object().get<Body>();
  fitDifficultyAndSkill();
  c = badaim ? randomInt(-badaimy, badaimy) : 0;
  player = findByTag(tags::kHeroHead);
  for (Object* enemy : allByTag(tags::kEnemy)) enemy_S.emplace_back(enemy);
  b = randomInt(0, enemy_S.count());

  const Ref<Object>& target = type == "friend" ? enemy_S[b] : player;
  if (!target) return object().destroy();
  // The offset goes in before normalizing, so it bends the aim but not the speed: (4, 0) with `c`
  // at 3 becomes (4, 3), and at speed 10 the velocity is (8, 6).
  const Vec2 way = target->position() - object().position() + Vec2{0, static_cast<float>(c)};
  rb->setVelocity(way.normalized() * speed);
  object().setAngle(way.angle());
}

void projectile::triggerBegin(Shape& other) {
  const Object& met = other.object();
  if (met.hasTag(tags::kShield) || met.hasTag(tags::kParryingShield)) {
    hitHeroShield(false);
    object().destroy();
  } else if (met.hasTag(tags::kHero) || met.hasTag(tags::kEnemy)) {
    Attack();
  } else if (met.hasTag(tags::kGround)) {
    object().destroy();
  } else {
    // Leaves before the particle is spawned: the shot passes through everything else without a
    // trace.
    return;
  }
  destroyparticle.spawn(object().position());
}

void projectile::Attack() {
  if (!attackpoint) return;
  const std::vector<Shape*> found = overlapCircle(attackpoint->position(), attackrange, enemylayers);
  if (found.empty()) return;
  object().destroy();
  // Only the call that finds `d` at 0 strikes, so a shot that touches two bodies hurts just one.
  if (d++ != 0) return;

  Object& victim = found.front()->object();
  strike(victim, {.amount = static_cast<float>(attackdamage),
                  .kind = HitKind::Shot,
                  .weapon = Weapon::EnemyShot,
                  .struck = &victim});
}

}  // namespace shabgard

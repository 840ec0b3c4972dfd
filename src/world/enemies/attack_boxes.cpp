/*
 * Lets an enemy's trigger zones drive the enemy above them. Each handler finds the animator or
 * enemy among its parents and does nothing if that is missing or the visitor is not the hero. Two
 * boxes start attack animations, and the third turns the enemy by mirroring its scale.
 */
#include "world/enemies/attack_boxes.h"

#include "keys/tags.h"
#include "platform/animation/animator.h"
#include "platform/clock/random.h"
#include "platform/physics/shapes.h"
#include "world/enemies/enemy.h"

namespace shabgard {
namespace {

constexpr std::string_view kAttacks[] = {"attack1", "attack2", "attack3", "attack4", "attack5"};
// The basic box draws from the first three names of `kAttacks`; `enemycombatlvl` picks from all
// five.
constexpr int kBasicAttacks = 3;
constexpr float kTurningSeconds = 0.25f;

}  // namespace

void enemycombat::triggerBegin(Shape& other) {
  Animator* animator = object().getInParents<Animator>();
  if (!animator || !other.object().hasTag(tags::kHero)) return;
  animator->resetTrigger("walk");
  animator->setTrigger(kAttacks[randomInt(0, kBasicAttacks)]);
}

void enemycombatlvl::triggerBegin(Shape& other) {
  Animator* animator = object().getInParents<Animator>();
  const EnemyBase* enemy = object().getInParents<EnemyBase>();
  // The handler tests `enabled()` itself, which is how `EnemyBase::armAttackBox` stops new
  // attacks.
  if (!enabled() || !animator || !enemy || !other.object().hasTag(tags::kHero)) return;
  animator->setTrigger(enemy->footgethurt ? "attackLeg" : randomPick(kAttacks));
}

void PL_FINDER::triggerStay(Shape& other) {
  player1 = findByTag(tags::kHero);
  EnemyBase* enemy = object().getInParents<EnemyBase>();
  if (!enabled() || !enemy || !other.object().hasTag(tags::kHero)) return;
  // The side is fixed now but applied a quarter of a second later, so the enemy turns to where the
  // hero was. With `x` 2 and the hero to the left, the horizontal scale becomes -2.
  const float side = object().position().x <= player1->position().x ? 1 : -1;
  after(kTurningSeconds, [this, enemy = Ref(enemy->object()), side] { enemy->setScale({side * x, y}); });
}

}  // namespace shabgard

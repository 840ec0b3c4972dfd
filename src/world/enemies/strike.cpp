/*
 * Resolves an enemy's close blow against the hero. `update` refreshes his layer, facing and shield
 * every frame, and `Attack` decides from them whether the blow misses, wounds him or meets the
 * shield. `hitHeroShield` is the hero's side of a block, and projectiles use it too.
 */
#include "world/enemies/strike.h"

#include "hero/camera/camera_script.h"
#include "hero/controller/hero_controller.h"
#include "hero/effects/hero_effects.h"
#include "hero/effects/movement_sounds.h"
#include "hero/effects/overlays.h"
#include "hero/shield/shield.h"
#include "keys/hero.h"
#include "keys/layers.h"
#include "keys/tags.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound.h"
#include "platform/physics/body.h"
#include "platform/physics/queries.h"
#include "world/enemies/difficulty.h"
#include "world/enemies/enemy.h"
#include "world/enemies/spoils.h"

namespace shabgard {
namespace {

constexpr float kRushBonus = 6;
constexpr Vec2 kBlockPush{-350, 0}, kParryPush{-500, 0};

}  // namespace

void hitHeroShield(bool parried) {
  const playermovement* hero = findHero();
  if (!hero) return;
  hero->animator->setTrigger("shieldblock");
  if (auto* shield = find<shieldeffect>()) shield->SHIELD_DMG();
  if (auto* effects = find<effectonland>()) parried ? effects->ShieldP() : effects->Shield();
}

void Enemytrap::start() {
  const auto* enemy = object().getInParents<EnemyBase>();
  // Added once to the value set in the scene: 10 with a row of 3 makes 13, or 19 in a rush.
  attackdamage += difficultyRow().strike + (enemy && enemy->inRush() ? kRushBonus : 0);
  if (enemy) enx = enemy->object().scale().x;
}

void Enemytrap::update() {
  pl = findByTag(tags::kHero);
  plx = pl->scale().x;
  if (const auto* hero = pl->get<playermovement>()) plshield = hero->shield;
  if (object().get<EnemyBase>()) en = object().scale().x;
  bloodui = findByTag("bloodui");
}

void Enemytrap::Attack() {
  attacksound->play();
  // An evading hero is missed altogether, though the swing is still heard.
  if (!pl || pl->layer() == layers::kEvade) return;
  // A raised guard protects only from the front; from behind, the blow lands as if there were no
  // shield.
  if (pl->layer() == layers::kHero || (pl->layer() == layers::kGuard && behindHero())) {
    hitHero();
  } else if (plshield->hasTag(tags::kShield) || plshield->hasTag(tags::kParryingShield)) {
    meetShield(plshield->hasTag(tags::kParryingShield));
  }
}

// Whichever way the enemy faced at its start, it is behind a hero who faces as it does now.
bool Enemytrap::behindHero() const { return en != 0 && en == plx * std::abs(enx); }

void Enemytrap::hitHero() {
  if (!attackpoint) return;
  for (const Shape* shape : overlapCircle(attackpoint->position(), attackrange, enemylayers)) {
    auto* hero = shape->object().get<playermovement>();
    if (!hero) continue;
    // The circle may find several shapes of the hero; `c` lets only the first one hurt him, and
    // further blows do nothing until `rearm` sets it back to 0.
    if (c == 0) {
      hero->takedamage(attackdamage);
      c = 1;
    }
    rearm();
  }
}

Routine Enemytrap::rearm() {
  co_await wait(sec);
  // The blood overlay therefore comes `sec` after the wound, together with the rearming.
  if (auto* overlay = bloodui->get<timecounter>()) overlay->bldui();
  c = 0;
}

void Enemytrap::meetShield(bool parried) {
  if (auto* sounds = find<WalkandRunSND>()) sounds->shieldsound();
  if (const auto* enemy = object().getInParents<EnemyBase>()) {
    enemy->rb2d->addForce(parried ? kParryPush : kBlockPush);
  }
  hitHeroShield(parried);
  // A plain block ends here; the stagger and the stone's gift belong to a parry alone.
  if (!parried) {
    prefs().add(keys::blocks);
    return shakeCamera(1, 0.25f);
  }
  prefs().add(keys::parries);
  prefs().add(keys::eventParries);
  if (auto* animator = object().getInParents<Animator>()) animator->setTrigger("gij");
  rewardParry();
}

}  // namespace shabgard

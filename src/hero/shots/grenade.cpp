/*
 * Runs the hero's grenades as blasts or clouds. start() picks by `fragname`: burnFuse() waits,
 * strikes what is in the circle and destroys the object, while spreadCloud() repeats Attack()
 * until the object's time is up. Both store their number in `attackdamage`, which hitOn() and
 * reach() read later, and both find their targets through within(). In a poison cloud `c` holds
 * each tick to one enemy. Two smaller components show the chosen grenade and heal the hero.
 */
#include "hero/shots/grenade.h"

#include "armoury/equipped_weapon.h"
#include "combat/damage.h"
#include "hero/controller/hero_controller.h"
#include "hero/shield/rage.h"
#include "hero/skills.h"
#include "keys/stones.h"
#include "keys/hero.h"
#include "platform/physics/body.h"
#include "platform/physics/queries.h"
#include "platform/physics/shapes.h"
#include "platform/render/sprite.h"

namespace shabgard {
namespace {

constexpr float kFireDamage = 38.5f, kShellDamage = 50, kTrapDamage = 56, kSwordBlastDamage = 40;
constexpr float kSkillFireDamage[] = {2.5f, 2.5f, 7.5f, 7.5f};
constexpr float kFireFuse = 2.25f, kQuickFireFuse = 1.25f, kShellFuse = 1.5f, kNoFuse = 0.01f;

/// The blast sword of this rarity has a radius of its own.
constexpr int kNarrowBlastRarity = 3;
constexpr float kNarrowBlastRadius = 3.1f;

constexpr float kPoisonDamage = 12, kPoisonTick = 2, kHealing = 2;
constexpr float kTargetMemory = 0.32f;

// What the hero's own poison and fire spare him.
constexpr float kPoisonRelief = 5, kFireRelief = 50, kQuickFireRelief = 70;

// The grenade skills of the older weapon set.
constexpr int kStrongPoison = 1, kTamePoison = 7, kQuickFire = 9;
constexpr int kStrongHealing = 16, kLastingHealing = 18, kStrongerHealing = 20;

bool owns(int grenadeSkill) { return prefs().isSet(keys::classSkill("fr", grenadeSkill)); }
float bonusOf(int grenadeSkill, float bonus) { return owns(grenadeSkill) ? bonus : 0; }

}  // namespace

void FRAGEXPLO::start() {
  if (fragname == "f") {
    // Level 3 of the skill adds 7.5, so the fire does 38.5 + 7.5 = 46.
    burnFuse(kFireDamage + giftOf(Skill::Grenades, kSkillFireDamage),
             owns(kQuickFire) ? kQuickFireFuse : kFireFuse);
  } else if (fragname == "gn") {
    burnFuse(kShellDamage, kShellFuse);
  } else if (fragname == "t") {
    burnFuse(kTrapDamage, kNoFuse);
  } else if (fragname == "ms8") {
    burnFuse(swordBlastDamage(), kNoFuse);
  } else if (fragname == "p") {
    // Lengthened before spreadCloud() reads it to set the cloud's end.
    destroyTime += bonusOf(kTamePoison, 5);
    poisontickrate = kPoisonTick;
    spreadCloud(kPoisonDamage + bonusOf(kStrongPoison, 4));
  } else if (fragname == "h") {
    destroyTime += bonusOf(kLastingHealing, 3);
    // With both healing skills and the stone a tick gives 2 + 2 + 2 + 1 = 7.
    spreadCloud(kHealing + bonusOf(kStrongHealing, 2) + bonusOf(kStrongerHealing, 2) +
                (wears(Stone::Supply) ? 1 : 0));
  }
}

float FRAGEXPLO::swordBlastDamage() {
  EquippedWeapon sword(WeaponKind::Sword);
  sword.model = kBlastSword;
  // Changes the circle itself, in time for the blast: this runs while start() is still working out
  // the arguments of burnFuse().
  if (sword.rarity == kNarrowBlastRarity) attackrange = kNarrowBlastRadius;
  return swordStats(kBlastSword)->perk.at(sword.grade(kPerkSlot)).value_or(kSwordBlastDamage);
}

Routine FRAGEXPLO::burnFuse(float damage, float seconds) {
  attackdamage = damage;
  igniteTime = seconds;
  co_await wait(igniteTime);
  Attackblast();
  object().destroy();
}

Damage FRAGEXPLO::hitOn(Object& struck, HitKind kind) const {
  return {.amount = attackdamage, .kind = kind, .weapon = Weapon::HeroGrenade, .struck = &struck};
}

// An enemy takes it once for each of its shapes in the circle.
void FRAGEXPLO::Attackblast() {
  goOff(true);
  for (const LayerMask layers : {enemylayers, enemyarrowlayers}) {
    for (Shape* shape : within(layers)) {
      if (Foe* foe = foeOf(shape->object())) {
        foe->takeDamage(hitOn(shape->object(), HitKind::Shell));
        countHitLanded();
      }
    }
  }
  for (Shape* shape : within(enemyobjectlayers)) strike(shape->object(), hitOn(shape->object(), HitKind::Shell));
}

Routine FRAGEXPLO::spreadCloud(float damage) {
  attackdamage = damage;
  // The loop below has no exit, so the end of the cloud is set before it begins.
  object().destroy(destroyTime);
  if (auto* shape = basebody->get<Box>()) shape->setEnabled(false);
  // With its box off the body has nothing to rest on, so it is frozen in place.
  if (auto* body = basebody->get<Body>()) body->freezeX = body->freezeY = body->freezeRotation = true;
  for (;;) {
    Attack();
    co_await wait(poisontickrate);
  }
}

void FRAGEXPLO::Attack() {
  if (fragname != "h") poisonOneEnemy();
  // Poison hides the grenade without the bang; healing leaves it as it is.
  if (fragname == "f" || fragname == "gn" || fragname == "p") goOff(fragname != "p");
  for (const Shape* shape : within(playerlayers)) {
    // He has several shapes, and breathes once.
    if (auto* hero = shape->object().get<playermovement>()) return reach(*hero);
  }
}

void FRAGEXPLO::poisonOneEnemy() {
  for (const LayerMask layers : {enemylayers, enemyarrowlayers}) {
    for (Shape* shape : within(layers)) {
      Foe* foe = foeOf(shape->object());
      // Once one enemy has been hit `c` is 1, and the remaining shapes are passed over.
      if (!foe || c != 0) continue;
      foe->takeDamage(hitOn(shape->object(), HitKind::Shot));
      countTarget();
    }
  }
  for (Shape* shape : within(enemyobjectlayers)) {
    if (c == 0 && strike(shape->object(), hitOn(shape->object(), HitKind::Shot))) countTarget();
  }
}

void FRAGEXPLO::countTarget() {
  ++c;
  // Well under the 2 seconds between poison ticks, so the next tick finds `c` at 0 again.
  after(kTargetMemory, [this] { c = 0; });
}

void FRAGEXPLO::reach(playermovement& hero) {
  if (fragname == "p" && !prefs().isSet(keys::sparedOwnPoison) && !owns(kTamePoison)) {
    // Plain poison costs him 12 - 5 = 7, strong poison 16 - 5 = 11. The tame poison skill or the
    // stored key spares him altogether.
    hero.takedamagemohit(attackdamage - kPoisonRelief);
  } else if (fragname == "h" && hero.health < hero.starthealth) {
    // Healing is damage below zero; at full health he is passed over.
    hero.takedamagemohit(-attackdamage);
  } else if (fragname == "f" && !prefs().isSet(keys::sparedOwnFire) && c == 0) {
    hero.takedamage(attackdamage - (owns(kQuickFire) ? kQuickFireRelief : kFireRelief));
    ++c;
  }
}

void FRAGEXPLO::goOff(bool withBang) {
  EFFECT->hide();
  spritebase->color.a = 0;
  if (!withBang || !destroyeffect) return;
  destroyeffect->setParent(nullptr);  // It outlasts the grenade, and does not roll with it.
  destroyeffect->setAngle(0);
  destroyeffect->show();
}

std::vector<Shape*> FRAGEXPLO::within(LayerMask layers) const {
  return overlapCircle((attackpoint ? *attackpoint : object()).position(), attackrange, layers);
}

void FRAGSHOW::onstart() {
  const std::string kind = prefs().get(keys::grenadeKind);
  // Any other kind leaves the three as the scene has them.
  if (kind != "f" && kind != "p" && kind != "h") return;
  FRAG_FIRE->setActive(kind == "f");
  FRAG_POISON->setActive(kind == "p");
  FRAG_HEAL->setActive(kind == "h");
}

void givehealth::start() {
  constexpr float kNearlyFullHealing = 10, kUsualHealing = 15, kSkillHealing = 5;

  playermovement* hero = findHero();
  if (!hero) return;
  a = hero->starthealth;
  b = hero->health;
  // Within 10 of full he gets 10, otherwise 15. With 100 as full, 95 gets 10; at 90, 90 + 10 is
  // not above 100, so he gets 15.
  hero->health += b + kNearlyFullHealing > a ? kNearlyFullHealing : kUsualHealing;
  if (prefs().isSet(keys::classSkill("mw", 11))) hero->health += kSkillHealing;
}

}  // namespace shabgard

/*
 * Finds who stands in the circle of an explosion and hurts them. MISSLE does so straight from
 * start(). BOMBERCODE settles its damage in start() and reaches Attack() from there, at once or
 * after a delay, or through attackstart() when a bomber lights the fuse. The hero and the enemies
 * share one turn in Attack(), so the order of its steps decides who is hit.
 */
#include "world/hazards/blasts.h"

#include <cmath>

#include "armoury/equipped_weapon.h"
#include "hero/controller/hero_controller.h"
#include "keys/layers.h"
#include "keys/tags.h"
#include "keys/world.h"
#include "platform/content/table.h"
#include "platform/core/log.h"
#include "world/enemies/ranged_enemy.h"

namespace shabgard {
namespace {

constexpr int kBlastWardPerk = 111;  ///< The level perk that wards off part of a blast.
constexpr float kSpentSeconds = 2;

/// A blast's damage, from the group `blasts` of `tables/world/tuning.yaml`.
struct BlastDamage {
  float ward;        ///< What the ward perk takes off.
  float stoneBlast;  ///< The blast stone's.
  float heroShare;   ///< The share of a blast that strikes the hero.
  EXPOSE(ward, stoneBlast, heroShare)
};

const BlastDamage& blastDamage() {
  static const auto kDamage = tuning<BlastDamage>("world/tuning", "blasts");
  return kDamage;
}

}  // namespace

void MISSLE::start() {
  // All three lists are drawn up before the first hit, so what a hit does to the scene cannot
  // change who is on them.
  const auto heroes = victims<playermovement>(playerlayers);
  const auto enemies = victims<EnemyBase>(enemylayers);
  const auto archers = victims<ENEMYARROWMAN>(enemyarrowlayers);
  const auto damage = static_cast<float>(attackdamage);
  for (Enemy* enemy : enemies) enemy->takeShot(damage);
  for (Enemy* archer : archers) archer->takeShot(damage);
  if (!ms.cleared()) return;
  for (playermovement* hero : heroes) hero->takedamagemohit(damage);
}

void BOMBERCODE::start() {
  if (prefs().get(keys::levelPerk) == kBlastWardPerk) attackdamage -= blastDamage().ward;
  if (type == "powers1") {
    EquippedWeapon sword(WeaponKind::Sword);
    // The model is set by hand so that the grade is looked up for the storm sword, whichever sword
    // the hero carries.
    sword.model = kStormSword;
    swordStats(kStormSword)->perk.readInto(attackdamage, sword.grade(kPerkSlot));
  }
  // This comes last and replaces the amount, so neither the ward nor the damage set on the object
  // counts for the blast stone.
  if (type == "powerms9") attackdamage = blastDamage().stoneBlast;

  if (!onlyexplo) return;
  if (timeronlyexplo) {
    after(igniteTime, [this] { Attack(); });
  } else {
    Attack();
  }
}

Routine BOMBERCODE::attackstart() {
  snd->show();
  co_await wait(igniteTime);
  Attack();
}

// The first caller takes the turn and closes it for `sec` seconds. A hero listed once for each of
// two shapes is therefore hurt by the first alone.
bool BOMBERCODE::takeTurn() {
  if (c != 0) return false;
  c = 1;
  after(sec, [this] { c = 0; });
  return true;
}

void BOMBERCODE::Attack() {
  // False only for a bomb that stands alone and goes off as it starts; that one spawns no effect
  // here and leaves ROOT as it was.
  const bool seen = !onlyexplo || timeronlyexplo;
  if (seen) deadeffect.spawnAt(attackpoint);
  pl = findByTag(tags::kHero);
  const auto heroes = victims<playermovement>(pllayers);
  const auto enemies = victims<EnemyBase>(enemylayers);
  const auto archers = victims<ENEMYARROWMAN>(enemyarrowlayers);

  for (playermovement* hero : heroes) {
    // A guarded hero does not use up the turn, so the first enemy in the circle can still be hit
    // below.
    if (pl->layer() != layers::kHero || playergadget) {
      log("shield!");
    } else if (takeTurn()) {
      pldamage = attackdamage * blastDamage().heroShare;
      hero->takedamage(pldamage);
    }
  }
  if (!enemies.empty() && takeTurn()) enemies.front()->takedamageEN(attackdamage);
  // Ranged enemies take no turn, and the fraction of the damage is dropped: 12.8 hurts them as 12.
  for (ENEMYARROWMAN* archer : archers) archer->takedamageENBL(std::trunc(attackdamage));

  if (!onlyexplo) {
    if (auto* bomber = object().get<EnemyBase>()) bomber->DIEFORBOMBERCODE();
    snd->hide();
    // The bomb shares its object with the bomber, so only this component goes; a bomb that stands
    // alone is destroyed with its object.
    removeComponent();
  } else if (!playergadget) {
    object().destroy(kSpentSeconds);
  }
  if (seen) ROOT->hide();
}

}  // namespace shabgard

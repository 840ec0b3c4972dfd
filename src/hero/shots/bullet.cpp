/*
 * Launches the hero's shots, settles the damage of each and deals it on contact. launch() spawns a
 * copy at the barrel and pushes it; start() turns the rule in `PrefsName` into damage, and a touch
 * passes that to strike() and then ends or spares the shot. The shooter's bonus waits in `a` until
 * takeBonus() adds it, which start() does only after the rule has set its number.
 */
#include "hero/shots/bullet.h"

#include "armoury/equipped_weapon.h"
#include "combat/damage.h"
#include "hero/shield/rage.h"
#include "hero/skills.h"
#include "keys/stones.h"
#include "platform/clock/random.h"
#include "platform/physics/body.h"
#include "platform/physics/shapes.h"

namespace shabgard {
namespace {

struct FixedDamage {
  std::string_view rule;
  float damage;
};
constexpr FixedDamage kFixedDamages[] = {
    {"test", 13}, {"testpis", 9}, {"verazuz", 6}, {"MINIGUN", 10}, {"rifleLAST", 40}};

/// Damage that follows an equipped gun.
struct GunDamage {
  std::string_view rule;
  WeaponKind kind;
  int prestigeRank;  ///< From which it is 1 more.
  Stone luckyStone;  ///< Now and then it adds
  float luckyBonus;  ///< this much.
};
constexpr GunDamage kGunDamages[] = {{"rifle", WeaponKind::MainGun, 20, Stone::LuckyMainGun, 1},
                                     {"pis", WeaponKind::Pistol, 22, Stone::LuckyPistol, 2}};
constexpr int kLuckyOdds = 10;
constexpr float kSwordsmanPenalty = 2;

// Without a gun the damage passed in stands. Example for a pistol whose grade gives 12: prestige
// rank 22 makes it 13, and the lucky stone, one time in 10, makes that 15.
float damageBy(const GunDamage& rule, float damage) {
  const EquippedWeapon chosen(rule.kind);
  if (const GunStats* gun = chosen.gun())
    damage = gun->damage.at(chosen.grade(kDamageSlot)).value_or(gun->baseDamage);
  if (hasPrestige(rule.prestigeRank)) damage += 1;
  if (wears(rule.luckyStone) && oneIn(kLuckyOdds)) damage += rule.luckyBonus;
  return damage;
}

}  // namespace

std::vector<std::string_view> shotRules() {
  // These two are in neither table, so start() leaves their `damage` as it was set.
  std::vector<std::string_view> rules{"N", "mw"};
  for (const FixedDamage& fixed : kFixedDamages) rules.push_back(fixed.rule);
  for (const GunDamage& gun : kGunDamages) rules.push_back(gun.rule);
  return rules;
}

Ref<Object> launch(const Template& shot, const Ref<Object>& barrel, float force) {
  if (!barrel) return {};
  const Vec2 direction = lineOfFire(*barrel);
  const Ref<Object> copy = shot.spawn(barrel->position(), direction.angle());
  if (auto* body = copy->getInChildren<Body>()) body->addForce(direction * force);
  return copy;
}

void bullet::start() {
  for (const FixedDamage& fixed : kFixedDamages) {
    if (PrefsName == fixed.rule) damage = fixed.damage;
  }
  for (const GunDamage& gun : kGunDamages) {
    if (PrefsName == gun.rule) damage = damageBy(gun, damage);
  }
  // The stone costs every shot 2, those with the rule "N" too: the default 50 becomes 48.
  if (wears(Stone::Swordsman)) damage -= kSwordsmanPenalty;
  takeBonus();  // At point-blank range it hits before its first update.
}

void bullet::DamageAdder(int bonus) {
  a = bonus;
  damagechng = true;
}

void bullet::takeBonus() {
  if (damagechng) damage += a;
  // Cleared so that the next update does not add the same bonus again.
  damagechng = false;
}

void bullet::triggerBegin(Shape& other) {
  wound(other.object());
  if (notdestroy) {
    // The first touch uses up the piercing, so the second finds the flag cleared and destroys the
    // shot.
    notdestroy = false;
  } else if (notdestroy.cleared()) {
    impactEffect.spawn(object().position(), object().angle());
    object().destroy();
  }
}

// Whatever it touched takes it: a head, legs, an enemy, a shield, a crate or a guard.
void bullet::wound(Object& target) {
  const HitKind kind = PrefsName == "mw" ? HitKind::Blow : HitKind::Shot;
  strike(target, {.amount = damage, .kind = kind, .weapon = Weapon::HeroGun, .struck = &target});
  if (foeOf(target)) countHitLanded();
}

}  // namespace shabgard

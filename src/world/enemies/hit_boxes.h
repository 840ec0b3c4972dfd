#pragma once

#include "combat/damage.h"

namespace shabgard {

/// The shape through which bullets reach the head of the enemy above it.
class EN_HEAD : public Victim {
 public:
  Flag base_en = true;  ///< "t" on an `EnemyBase`, "f" on an `ENEMYARROWMAN`.

  /// Only the hero's bullets reach it.
  void takeDamage(const Damage& damage) override {
    if (damage.weapon == Weapon::HeroGun) damager(damage.amount);
  }
  void damager(float damage);
  void Destroyer() { object().destroy(); }
  EXPOSE(base_en, damager, Destroyer)
};

/// The same for its legs.
class EN_FOOT : public Victim {
 public:
  void takeDamage(const Damage& damage) override {
    if (damage.weapon == Weapon::HeroGun) damager(damage.amount);
  }
  void damager(float damage);
  void Destroyer() { object().destroy(); }
  EXPOSE(damager, Destroyer)
};

/// False when the enemy has no such hit box.
template <class HitBox>
bool destroyHitBox(const Object& enemy) {
  HitBox* box = enemy.getInChildren<HitBox>(Search::All);
  if (box) box->Destroyer();
  return box != nullptr;
}

}  // namespace shabgard

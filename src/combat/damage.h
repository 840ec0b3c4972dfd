#pragma once

#include "platform/scene/component.h"

namespace shabgard {

/// How a hit lands, which decides the operation that an enemy meets it with.
enum class HitKind {
  Shot,   ///< A bullet, an enemy's projectile or a cloud's tick: a death by it is credited to the gun in hand.
  Shell,  ///< A grenade's blast: a shot whose number a close enemy shows doubled.
  Blow,   ///< A cut, or a bullet that wounds like a sword.
  Kick,
};

/// What dealt a hit. Some victims heed only one weapon: a head is reached by the hero's bullets alone.
enum class Weapon { HeroGun, HeroSword, HeroGrenade, EnemyShot };

/// One hit, as its source hands it to a victim.
struct Damage {
  float amount = 0;
  HitKind kind = HitKind::Shot;
  Weapon weapon = Weapon::HeroGun;
  const Object* struck = nullptr;  ///< The object of the shape that it met.
};

/// Anything that the hero's or the enemies' weapons can hurt. Each meets a hit with its own operations, so
/// a weapon knows of no kind of victim, and a new kind of victim touches only its own files.
class Victim : public Component {
 public:
  virtual void takeDamage(const Damage& damage) = 0;
};

/// A victim with a body of its own that fights back: an enemy on foot. A shape of it leads to it through
/// its parents, and the hero's swing reads its shield and its head.
class Foe : public Victim {
 public:
  /// What is left of its shield; 0 without one.
  virtual float shieldHealth() const = 0;
  /// Its head is of metal, and rings when it is hit.
  virtual bool armoured() const = 0;
};

/// Every victim on `struck` itself takes the hit, in the order in which the object holds them. True
/// when there was one.
bool strike(Object& struck, const Damage& damage);

/// The foe that a shape belongs to, if any.
Foe* foeOf(const Object& struck);

}  // namespace shabgard

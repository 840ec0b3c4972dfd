#pragma once

#include "world/hazards/area_attack.h"

namespace shabgard {

/// A thrown or falling trap, which breaks on the hero, an enemy or the ground.
class enemytrapdes : public AreaAttack {
 public:
  LayerMask enemylayers;  ///< Where it looks for the hero.
  Template effect;
  int attackdamage = 0;
  Flag missle;  ///< Anything but "f" leaves the hurting to its effect.
  Event ondes;  ///< At every collision.

  void Attack();
  void collisionBegin(Shape& other) override;
  EXPOSE_DERIVED(AreaAttack, enemylayers, effect, attackdamage, missle, ondes, Attack)
};

/// A fixed trap. While anything touches it, it waits `sec`, strikes, and rests for `sec`.
class enemytrap_sabet : public AreaAttack {
 public:
  float sec = 0.5f;
  float attackdamage = 0;
  LayerMask enemylayers;  ///< Where it looks for the hero.
  Flag attacktime;        ///< It has been set off, and is not yet armed again.

  /// An extra strike, at once, on a living hero.
  void ATTAKFORTRAP();
  void collisionBegin(Shape& other) override { collisionStay(other); }
  void collisionStay(Shape& other) override;
  EXPOSE_DERIVED(AreaAttack, sec, attackdamage, enemylayers, attacktime, ATTAKFORTRAP)

 private:
  Routine spring();
};

/// A cloud of gas, against which armour is no help.
class poisondmg : public AreaAttack {
 public:
  LayerMask playerlayers;
  float poisontickrate = 0;  ///< Seconds between its bites.
  float attackdamage = 0;

  /// Starts one more series of bites.
  Routine UpdatePois();
  void start() override;
  EXPOSE_DERIVED(AreaAttack, playerlayers, poisontickrate, attackdamage, UpdatePois)

 private:
  void bite();
};

}  // namespace shabgard

#pragma once

#include "world/enemies/enemy.h"

namespace shabgard {

/// An archer or a wizard: it always faces the hero, and stops at a distance to start the shooting
/// animations whose events fire its `arrowshot`.
class ENEMYARROWMAN : public Enemy {
 public:
  IntKey type{"arrow"};       ///< The counter of its kind.
  int attackfinder = 0;       ///< Drawn anew from 0 to 3 now and then; 2 chooses its second attack.
  float magiccloserange = 0;  ///< It does not shoot at a hero who is nearer.
  float slowtm = 8;           ///< Seconds that `SLOWme` lasts.

  ENEMYARROWMAN();

  /// A blow, which never pushes it.
  void takedamageAR(float damage) { sufferBlow(damage, 0, 0); }
  void takedamageENBL(float damage);
  void takeBlow(float damage) override { takedamageAR(damage); }
  void takeShot(float damage) override { takedamageENBL(damage); }
  void takedamageHead(float damage) override;
  void takedamageFoot(float damage) override;
  Routine SLOWme();
  void chaseplayer() override;

  void start() override;
  void update() override;

  EXPOSE_DERIVED(Enemy, type, attackfinder, magiccloserange, slowtm, takedamageAR, takedamageENBL, SLOWme)

 private:
  void fitDifficulty() override;
  float chaseDelay() const override;
  void closeIn(float distance) override;
  void stagger(bool) override { CANWALK(); }
  void describe(Kill& kill) const override;
  void mourn() override;
  Routine varyAttacks();
};

}  // namespace shabgard

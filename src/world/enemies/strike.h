#pragma once

#include "platform/physics/layer_mask.h"
#include "platform/scene/component.h"

namespace shabgard {

class EnemyBase;
class Sound;

/// The blow of an `EnemyBase`, struck at an event of its animation. The hero takes it, blocks it or
/// parries it; a hero who is evading is left alone. Only a strike on the enemy's own object can tell that
/// it comes from behind the shield.
class Enemytrap : public Component {
 public:
  Ref<Sound> attacksound;
  Ref<Object> attackpoint;
  float attackrange = 0.5f;
  LayerMask enemylayers;  ///< Where it looks for the hero.
  float attackdamage = 0;
  float sec = 0.32f;  ///< After a hit it cannot hurt for this long,
  int c = 0;          ///< and this is not 0.

  Ref<Object> pl, plshield;  ///< The hero and his shield.
  Ref<Object> bloodui;
  float plx = 0;          ///< The hero's x scale.
  float enx = 0, en = 0;  ///< The enemy's, at the start and now.

  void Attack();

  void start() override;
  void update() override;
  EXPOSE(attacksound, attackpoint, attackrange, enemylayers, attackdamage, sec, c, pl, plshield, bloodui, plx,
         enx, en, Attack)

 private:
  bool behindHero() const;
  void hitHero();
  void meetShield(bool parried);
  Routine rearm();
};

/// The hero's side of a blow or a shot that his shield has stopped: he braces, it wears, sparks fly.
void hitHeroShield(bool parried);

}  // namespace shabgard

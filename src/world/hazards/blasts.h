#pragma once

#include "world/hazards/area_attack.h"

namespace shabgard {

/// An explosion that hurts everyone in its circle once, when it starts. The hero's armour is no help.
class MISSLE : public AreaAttack {
 public:
  Flag ms;  ///< Anything but "f" spares the hero.
  LayerMask playerlayers, enemylayers, enemyarrowlayers;
  int attackdamage = 0;

  void start() override;
  EXPOSE_DERIVED(AreaAttack, ms, playerlayers, enemylayers, enemyarrowlayers, attackdamage)
};

/// The bomb of a bomber, or one that stands alone. It hurts one: an unguarded hero by half its damage, or
/// else the first enemy that it finds. Ranged enemies are hurt in any case.
class BOMBERCODE : public AreaAttack {
 public:
  std::string type;             ///< "powers1" and "powerms9" are the hero's powers, with their own damage.
  bool onlyexplo = false;       ///< Stands alone and goes off when it starts,
  bool timeronlyexplo = false;  ///< or `igniteTime` later.
  bool playergadget = false;    ///< The hero's own: it spares him, and is not removed.
  float igniteTime = 0;
  Ref<Object> ROOT;  ///< What is seen of it until it goes off.
  Ref<Object> snd;   ///< The burning fuse.
  Template deadeffect;
  LayerMask pllayers, enemylayers, enemyarrowlayers;
  float attackdamage = 0;

  Ref<Object> pl;      ///< The hero.
  float pldamage = 0;  ///< What he took.
  float sec = 0.32f;   ///< After a hit it hurts only ranged enemies for this long,
  int c = 0;           ///< and this is not 0.

  /// Lights the fuse.
  Routine attackstart();
  void Attack();

  void start() override;
  EXPOSE_DERIVED(AreaAttack, type, onlyexplo, timeronlyexplo, playergadget, igniteTime, ROOT, snd, deadeffect,
                 pllayers, enemylayers, enemyarrowlayers, attackdamage, pl, pldamage, sec, c, attackstart,
                 Attack)

 private:
  /// False while the last hit is too recent for another.
  bool takeTurn();
};

}  // namespace shabgard

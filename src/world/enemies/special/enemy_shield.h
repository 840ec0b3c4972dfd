#pragma once

#include "platform/audio/clip.h"
#include "combat/damage.h"

namespace shabgard {

class Sound;

/// The shield that an enemy carries. The hero's bow arrows stick in it, where they are shown and counted.
class enshield : public Victim {
 public:
  Flag dlc;                              ///< Only rings, and shows no arrows.
  List<Ref<Object>> arrows, moreArrows;  ///< Two sets of hidden arrows, shown one of each at a time.
  List<Clip> shieldsnd;                  ///< Its rings, one chosen every few seconds.
  Ref<Sound> shield;

  /// It stops the hero's bullets, and heeds nothing else.
  void takeDamage(const Damage& damage) override {
    if (damage.weapon == Weapon::HeroGun) BLhit();
  }
  /// A bullet of the hero's has hit it.
  void BLhit();
  /// Picks the ring of the next hits.
  void changeRing();

  void start() override;
  EXPOSE(dlc, arrows, moreArrows, shieldsnd, shield, BLhit, changeRing)
};

}  // namespace shabgard

#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class Sprite;

/// The shield on the hero's arm: the hits that it has left, which its colour shows, and the moment in which
/// it parries. Whatever meets it calls `SHIELD_DMG` once.
class shieldeffect : public Component {
 public:
  Ref<Object> shield;             ///< Bears the tag that tells a block from a parry.
  Ref<Sprite> face;               ///< What shows its colour.
  int shield_dmg_take = 0;        ///< Hits left.
  int a = 255, b = 255, c = 255;  ///< Red, green and blue of its wear.

  /// Takes one blocked or parried hit, and breaks with the last.
  void SHIELD_DMG();
  /// Its animation opens and closes the parry.
  void PARRY();
  void UNPARRY();
  /// Makes it whole.
  void HEALBACK();
  /// Each tells that animation.
  void raise() { animate("Shieldon", "Shieldoff"); }
  void SHIELDTURNOFF() { animate("Shieldoff", "Shieldon"); }

  void start() override { HEALBACK(); }

  EXPOSE(shield, face, shield_dmg_take, a, b, c, SHIELD_DMG, PARRY, UNPARRY, HEALBACK, SHIELDTURNOFF)

 private:
  void showWear();
  void animate(std::string_view trigger, std::string_view opposite);
  void shatter();
};

/// Shows the arrows that have stuck in the shield.
class ArrowOnShield : public Component {
 public:
  List<Ref<Object>> frontArrows, backArrows;  ///< Each arrow shows one more of each.
  Template effect;

  /// Takes them all away.
  void shieldbroke();

  void triggerBegin(Shape& other) override;

  EXPOSE(frontArrows, backArrows, effect, shieldbroke)
};

}  // namespace shabgard

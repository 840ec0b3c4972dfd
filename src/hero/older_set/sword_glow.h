#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class Sprite;

/// Hangs its glow on a special sword of the older set each time the sword comes into view.
class effect_weapon : public Component {
 public:
  Ref<Sprite> weapon;
  Ref<Object> weaponl;    ///< The left hand's sword.
  List<Template> effect;  ///< The thirteen glows.
  Ref<Object> EFFECTDUP;  ///< The glow on the left sword.
  int a = 0;              ///< 1 once this showing of the sword has been seen to.

  void update() override;

  EXPOSE(weapon, weaponl, effect, EFFECTDUP, a)

 private:
  void placeGlow();

  Ref<Object> glow_;
};

}  // namespace shabgard

#pragma once

#include "platform/scene/component.h"

namespace shabgard {

/// A trigger that starts one of three attack animations when the hero comes into it.
class enemycombat : public Component {
 public:
  void triggerBegin(Shape& other) override;
};

/// The same with five attacks and one for an enemy without legs. It does nothing while disabled, as it is
/// by a stagger and by death.
class enemycombatlvl : public Component {
 public:
  void triggerBegin(Shape& other) override;
};

/// A trigger that turns the enemy above it toward a hero who stays in it, a moment late.
class PL_FINDER : public Component {
 public:
  Ref<Object> player1;  ///< The hero.
  float x = 1, y = 1;   ///< The enemy's scale when it faces right.

  void triggerStay(Shape& other) override;
  EXPOSE(player1, x, y)
};

}  // namespace shabgard

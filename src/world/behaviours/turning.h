#pragma once

// Small behaviours that turn their object.

#include "platform/scene/component.h"

namespace shabgard {

/// Spins its object anticlockwise.
class rotate_timer : public Component {
 public:
  float SECOND = 0;  ///< The length of one turn.

  void start() override { restarter(); }
  /// Spins on from the present angle, as is needed after the object has been hidden.
  Routine restarter();
  EXPOSE(SECOND, restarter)
};

/// Turns an object that is drawn facing left toward the hero.
class ROTTOPL : public Component {
 public:
  Ref<Object> player1;  ///< The hero.

  void update() override;
  EXPOSE(player1)
};

}  // namespace shabgard

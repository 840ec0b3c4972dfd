#pragma once

#include "platform/scene/component.h"

namespace shabgard {

/// The stealth hero's mine. A guard who walks onto it is stunned, and it is used up.
class mine : public Component {
 public:
  bool waypoint = true;  ///< Stops the guard's beat too.
  Template Mine_effect;

  void triggerBegin(Shape& other) override;

  EXPOSE(waypoint, Mine_effect)
};

}  // namespace shabgard

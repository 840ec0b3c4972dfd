#pragma once

#include "platform/scene/component.h"

namespace shabgard {

/// Goes with the number that floats over an enemy after a hit: starts its animation and hides it again.
class textrotation : public Component {
 public:
  float x = 1, y = 1;  ///< It is mirrored with an enemy of this scale.
  Ref<Object> EN;      ///< The enemy.

  Routine randoman();
  void update() override;
  EXPOSE(x, y, EN, randoman)
};

}  // namespace shabgard

#pragma once

#include <vector>

#include "platform/physics/queries.h"

namespace shabgard {

/// What hurts everyone in a circle.
class AreaAttack : public Component {
 public:
  Ref<Object> attackpoint;
  float attackrange = 0.5f;

  EXPOSE(attackpoint, attackrange)

 protected:
  /// The `T` on the object of each shape in the circle: one who has two shapes there is listed twice.
  template <class T>
  std::vector<T*> victims(LayerMask layers) const {
    std::vector<T*> found;
    if (!attackpoint) return found;
    for (const Shape* shape : overlapCircle(attackpoint->position(), attackrange, layers)) {
      if (T* victim = shape->object().get<T>()) found.push_back(victim);
    }
    return found;
  }
};

}  // namespace shabgard

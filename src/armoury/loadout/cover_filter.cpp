/*
 * Makes each child active exactly when its "Cover" is not, and leaves a child without one alone.
 */
#include "armoury/loadout/cover_filter.h"

namespace shabgard {

void CoverFilter::lateUpdate() {
  for (const auto& child : object().children()) {
    if (const Object* cover = child->child("Cover")) child->setActive(!cover->activeSelf());
  }
}

}  // namespace shabgard

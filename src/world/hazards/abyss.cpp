/*
 * Puts the zone under the level when it wakes: depth 40 and height 20 give -40 - 4 - 20 = -64.
 */
#include "world/hazards/abyss.h"

#include "platform/scene/object.h"

namespace shabgard {

void Abyss::wake() {
  float bottom = -depth;
  if (depth <= 0 && ground) bottom = ground->object().position().y + ground->map.corner(0, 0, ground->cell).y;
  object().setPosition({object().position().x, bottom - kGap - height});
}

}  // namespace shabgard

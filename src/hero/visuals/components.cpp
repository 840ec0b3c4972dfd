/*
 * Adds the aim pose and the weapon dresser to the given component types, under their class names.
 */
#include "hero/visuals/aim_pose.h"
#include "hero/visuals/weapon_show.h"
#include "platform/animation/animator.h"
#include "platform/scene/registration.h"

namespace shabgard {

void addHeroVisualComponents(ComponentTypes& types) {
  types.add<AimPose>("AimPose");
  types.add<weaponshow_ingame>("weaponshow_ingame");
}

}  // namespace shabgard

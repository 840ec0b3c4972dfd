/*
 * Registers the two components of the hero's aiming with the scene's component types.
 */
#include "hero/aim/aim.h"
#include "platform/scene/registration.h"
#include "platform/ui/joystick.h"

namespace shabgard {

void addHeroAimComponents(ComponentTypes& types) {
  types.add<Aim_Manager>("Aim_Manager");
  types.add<AIM_SYSTEM>("AIM_SYSTEM");
}

}  // namespace shabgard

#include "flow/modes/space/space_ship.h"
#include "platform/animation/animator.h"
#include "platform/content/codes.h"
#include "platform/physics/body.h"
#include "platform/scene/registration.h"

namespace shabgard {

void addSpaceComponents(ComponentTypes& types) {
  registerCodes("button", shipButtons());
  types.add<spacetravel>("spacetravel");
  types.add<spacehealth>("spacehealth");
}

}  // namespace shabgard

#include "flow/modes/space/space_ship.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/scene/registration.h"

namespace shabgard {

void addSpaceComponents(ComponentTypes& types) {
  types.add<spacetravel>("spacetravel");
  types.add<spacehealth>("spacehealth");
}

}  // namespace shabgard

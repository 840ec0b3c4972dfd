#include "flow/modes/space/flight_distance.h"
#include "flow/modes/space/space_ship.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/scene/registration.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace shabgard {

void addSpaceComponents(ComponentTypes& types) {
  types.add<spacetravel>("spacetravel");
  types.add<spacehealth>("spacehealth");
  types.add<FlightDistance>("FlightDistance");
}

}  // namespace shabgard

/*
 * Registers the space flight's three components under their type names, and the names of the
 * ship's virtual buttons as codes of the kind "button".
 */
#include "flow/modes/space/flight_distance.h"
#include "flow/modes/space/space_ship.h"
#include "platform/animation/animator.h"
#include "platform/content/codes.h"
#include "platform/physics/body.h"
#include "platform/scene/registration.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace shabgard {

void addSpaceComponents(ComponentTypes& types) {
  registerCodes("button", shipButtons());
  types.add<spacetravel>("spacetravel");
  types.add<spacehealth>("spacehealth");
  types.add<FlightDistance>("FlightDistance");
}

}  // namespace shabgard

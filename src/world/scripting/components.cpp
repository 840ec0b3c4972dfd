/*
 * Registers the component types of the world's scripting, each under a string equal to its class
 * name.
 */
#include "hero/controller/hero_controller.h"
#include "platform/audio/sound.h"
#include "platform/scene/registration.h"
#include "platform/ui/image.h"
#include "world/scripting/event_zone.h"
#include "world/scripting/hero_direction.h"
#include "world/scripting/hint_signs.h"
#include "world/scripting/hold_door.h"
#include "world/scripting/nightmare.h"
#include "world/scripting/platforms.h"
#include "world/scripting/run_mission.h"
#include "world/scripting/slow_motion.h"

namespace shabgard {

void addScriptingComponents(ComponentTypes& types) {
  // Nothing ties the string to the class in angle brackets, so a line copied for a new type needs
  // both changed, and the type's header included above.
  types.add<collisionDoEvent>("collisionDoEvent");
  // This type and the next two all come from hero_direction.h.
  types.add<teleport_on_climb>("teleport_on_climb");
  types.add<littlemove>("littlemove");
  types.add<stopPL>("stopPL");
  types.add<sign>("sign");
  types.add<cantmoveobj>("cantmoveobj");
  types.add<carrysign>("carrysign");
  types.add<finishersign>("finishersign");
  types.add<hold_door>("hold_door");
  types.add<NIGHTMARE_OBJ>("NIGHTMARE_OBJ");
  types.add<platform>("platform");
  types.add<platform_oneway>("platform_oneway");
  types.add<runmission>("runmission");
  types.add<time_slow>("time_slow");
}

}  // namespace shabgard

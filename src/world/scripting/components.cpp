#include "platform/audio/sound.h"
#include "platform/scene/registration.h"
#include "world/scripting/hint_signs.h"
#include "world/scripting/hold_door.h"
#include "world/scripting/nightmare.h"
#include "world/scripting/platforms.h"
#include "world/scripting/slow_motion.h"

namespace shabgard {

void addScriptingComponents(ComponentTypes& types) {
  types.add<sign>("sign");
  types.add<cantmoveobj>("cantmoveobj");
  types.add<carrysign>("carrysign");
  types.add<finishersign>("finishersign");
  types.add<hold_door>("hold_door");
  types.add<NIGHTMARE_OBJ>("NIGHTMARE_OBJ");
  types.add<platform>("platform");
  types.add<platform_oneway>("platform_oneway");
  types.add<time_slow>("time_slow");
}

}  // namespace shabgard

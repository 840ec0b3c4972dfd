/*
 * Adds the small behaviours of this folder to the `ComponentTypes` it is given, each class with a
 * string that spells its name. `addWorldComponents` calls it ahead of the world's other groups.
 * The behaviours' headers only forward-declare `Animator` and `Sound`, so their full definitions
 * are included here as well.
 */
#include "platform/animation/animator.h"
#include "platform/audio/sound.h"
#include "platform/scene/registration.h"
#include "world/behaviours/contacts.h"
#include "world/behaviours/cues.h"
#include "world/behaviours/event_sources.h"
#include "world/behaviours/lifetime.h"
#include "world/behaviours/turning.h"

namespace shabgard {

// No header declares this: `src/world/components.cpp` repeats the signature by hand, so the two
// must change together or the program will not link.
void addBehaviourComponents(ComponentTypes& types) {
  types.add<oncollisenevent>("oncollisenevent");
  types.add<holdcollisionevent>("holdcollisionevent");
  types.add<oncolstay>("oncolstay");
  types.add<pickupevent>("pickupevent");
  types.add<collision>("collision");
  types.add<Collisionoff>("Collisionoff");
  types.add<ONLYBULLETHIT>("ONLYBULLETHIT");

  types.add<playsound>("playsound");
  types.add<animator_trigger_this>("animator_trigger_this");
  types.add<Active_Loop>("Active_Loop");
  types.add<cam_priority>("cam_priority");
  types.add<Respawn>("Respawn");

  types.add<DoEvent>("DoEvent");
  types.add<disableOnPressure>("disableOnPressure");
  types.add<on_enable>("on_enable");
  types.add<ifactive>("ifactive");
  types.add<ifdeactive>("ifdeactive");
  types.add<showonactive>("showonactive");

  types.add<destroys>("destroys");
  types.add<disable>("disable");
  types.add<disablelist>("disablelist");
  types.add<Ondestroy>("Ondestroy");
  types.add<detach>("detach");
  types.add<Z_CHECK>("Z_CHECK");
  types.add<player>("player");

  types.add<rotate_timer>("rotate_timer");
  types.add<ROTTOPL>("ROTTOPL");
}

}  // namespace shabgard

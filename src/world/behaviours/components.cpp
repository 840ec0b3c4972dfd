#include "platform/scene/registration.h"
#include "world/behaviours/event_sources.h"
#include "world/behaviours/lifetime.h"

namespace shabgard {

void addBehaviourComponents(ComponentTypes& types) {
  types.add<destroys>("destroys");
  types.add<disable>("disable");
  types.add<disablelist>("disablelist");
  types.add<Ondestroy>("Ondestroy");
  types.add<detach>("detach");
  types.add<Z_CHECK>("Z_CHECK");
  types.add<player>("player");

  types.add<DoEvent>("DoEvent");
  types.add<disableOnPressure>("disableOnPressure");
  types.add<on_enable>("on_enable");
  types.add<ifactive>("ifactive");
  types.add<ifdeactive>("ifdeactive");
  types.add<showonactive>("showonactive");
}

}  // namespace shabgard

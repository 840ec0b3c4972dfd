/*
 * Registers the six stealth components, each under a string equal to its class name. Their headers
 * merely forward declare Sound and Sprite, so the full definitions are included here as well.
 */
#include "platform/animation/animator.h"
#include "platform/audio/sound.h"
#include "platform/render/sprite.h"
#include "platform/scene/registration.h"
#include "world/stealth/guard_vision.h"
#include "world/stealth/hiding.h"
#include "world/stealth/mine.h"
#include "world/stealth/patrols.h"

namespace shabgard {

void addStealthComponents(ComponentTypes& types) {
  types.add<enemywatcher>("enemywatcher");
  types.add<waypointwith_wait>("waypointwith_wait");
  types.add<waypointwalk>("waypointwalk");
  types.add<waypoint_Npc>("waypoint_Npc");
  types.add<collisionhide>("collisionhide");
  types.add<mine>("mine");
}

}  // namespace shabgard

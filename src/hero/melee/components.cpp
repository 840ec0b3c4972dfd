/*
 * Registers the melee components by name, along with the two codes, "l" and "h", that tell a light
 * swing from a heavy one.
 */
#include "hero/melee/melee.h"
#include "hero/melee/melee_helpers.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound.h"
#include "platform/content/codes.h"
#include "platform/render/particles.h"
#include "platform/scene/registration.h"

namespace shabgard {

void addHeroMeleeComponents(ComponentTypes& types) {
  registerCodes("swing", {"l", "h"});
  types.add<playercombat>("playercombat");
  types.add<playerhead>("playerhead");
  types.add<enemySlower>("enemySlower");
}

}  // namespace shabgard

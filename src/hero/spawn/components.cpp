/*
 * Registers by name the two spawn components and the one that gives the hero his earned bonuses.
 */
#include "hero/spawn/bonuses.h"
#include "hero/spawn/checkpoint_holder.h"
#include "hero/spawn/spawner.h"
#include "platform/scene/registration.h"

namespace shabgard {

void addHeroSpawnComponents(ComponentTypes& types) {
  types.add<playershow>("playershow");
  types.add<playerpose>("playerpose");
  types.add<Power>("Power");
}

}  // namespace shabgard

#include "hero/spawn/bonuses.h"
#include "hero/spawn/spawner.h"
#include "platform/scene/registration.h"
#include "world/checkpoints/checkpoint_holder.h"

namespace shabgard {

void addHeroSpawnComponents(ComponentTypes& types) {
  types.add<playershow>("playershow");
  types.add<playerpose>("playerpose");
  types.add<Power>("Power");
}

}  // namespace shabgard

#include "platform/scene/registration.h"
#include "world/checkpoints/checkpoint_holder.h"

namespace shabgard {

void addCheckpointComponents(ComponentTypes& types) {
  types.add<CHECKPOINTMNG>("CHECKPOINTMNG").startsEarly();
}

}  // namespace shabgard

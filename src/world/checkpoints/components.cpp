#include "platform/scene/registration.h"
#include "world/checkpoints/checkpoint.h"
#include "world/checkpoints/checkpoint_holder.h"

namespace shabgard {

void addCheckpointComponents(ComponentTypes& types) {
  types.add<checkpoint>("checkpoint");
  types.add<CHECKPOINTMNG>("CHECKPOINTMNG").startsEarly();
}

}  // namespace shabgard

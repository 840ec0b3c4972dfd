#include "hero/spawn/checkpoint_holder.h"
#include "platform/scene/registration.h"
#include "world/checkpoints/checkpoint.h"

namespace shabgard {

void addCheckpointComponents(ComponentTypes& types) {
  types.add<checkpoint>("checkpoint");
  // Where the hero resumes: the checkpoints write it, and his spawning (beside which it lives) reads it.
  types.add<CHECKPOINTMNG>("CHECKPOINTMNG").startsEarly();
}

}  // namespace shabgard

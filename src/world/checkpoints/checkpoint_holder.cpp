#include "world/checkpoints/checkpoint_holder.h"

namespace shabgard {

void CHECKPOINTMNG::start() {
  if (instance) {
    object().hide();  // at once, so that whoever starts after this finds the kept holder
    object().destroy();
    return;
  }
  instance = *this;
  object().keepAcrossScenes();
}

}  // namespace shabgard

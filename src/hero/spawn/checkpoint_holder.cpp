#include "hero/spawn/checkpoint_holder.h"

namespace shabgard {

void CHECKPOINTMNG::start() {
  if (instance) return destroyer();
  instance = *this;
  object().keepAcrossScenes();
}

void CHECKPOINTMNG::destroyer() {
  if (instance.get() == this) instance = {};
  object().hide();  // so that nobody finds it in what is left of the frame
  object().destroy();
}

}  // namespace shabgard

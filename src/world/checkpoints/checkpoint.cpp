#include "world/checkpoints/checkpoint.h"

#include "hero/spawn/checkpoint_holder.h"
#include "keys/codes.h"
#include "keys/tags.h"
#include "keys/world.h"
#include "platform/physics/shapes.h"

namespace shabgard {

void checkpoint::start() {
  gm = find<CHECKPOINTMNG>();
  if (difficultyIs(codes::kExtreme)) object().hide();
}

void checkpoint::triggerBegin(Shape& other) {
  if (!gm || !other.object().hasTag(tags::kHero)) return;
  // Always both, so that the level never resumes in one checkpoint's state at the other's place.
  gm->lastcheckpoinpos = object().position();
  prefs().set(keys::checkpointResume, CHECK2 ? "t2" : "t");
  a = 1;
}

}  // namespace shabgard

/*
 * Gathers the component types of all facilities into one `ComponentTypes`. The functions are
 * declared here rather than included, so a new facility needs both a declaration and a call in
 * this place.
 */
#include "platform/engine/engine.h"

namespace shabgard {

// Each facility lists its own types, in its components.cpp.
void addAnimationComponents(ComponentTypes& types);
void addAudioComponents(ComponentTypes& types);
void addFigureComponents(ComponentTypes& types);
void addPhysicsComponents(ComponentTypes& types);
void addRenderComponents(ComponentTypes& types);
void addUiComponents(ComponentTypes& types);

void addPlatformComponents(ComponentTypes& types) {
  addAudioComponents(types);
  addAnimationComponents(types);
  addFigureComponents(types);
  addPhysicsComponents(types);
  addRenderComponents(types);
  addUiComponents(types);
}

}  // namespace shabgard

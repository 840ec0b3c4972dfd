#include "platform/scene/component_type.h"

namespace shabgard {

void addBehaviourComponents(ComponentTypes& types);
void addCheckpointComponents(ComponentTypes& types);
void addSceneryComponents(ComponentTypes& types);

void addWorldComponents(ComponentTypes& types) {
  addBehaviourComponents(types);
  addCheckpointComponents(types);
  addSceneryComponents(types);
}

}  // namespace shabgard

/*
 * Gathers the registration of the world's components behind one call, `addWorldComponents`, which
 * passes the same `ComponentTypes` to each group in turn. The groups' functions are declared here
 * instead of in headers, so a new group needs both a declaration and a call.
 */
#include "keys/layers.h"
#include "platform/scene/component_type.h"

namespace shabgard {

void addBehaviourComponents(ComponentTypes& types);
void addCheckpointComponents(ComponentTypes& types);
void addEnemyComponents(ComponentTypes& types);
void addFindComponents(ComponentTypes& types);
void addHazardComponents(ComponentTypes& types);
void addPuzzleComponents(ComponentTypes& types);
void addSceneryComponents(ComponentTypes& types);
void addScriptingComponents(ComponentTypes& types);
void addStealthComponents(ComponentTypes& types);

void addWorldComponents(ComponentTypes& types) {
  // The layer names are dealt with before any group adds its types.
  expectLayers(layers::kNamed);
  addBehaviourComponents(types);
  addCheckpointComponents(types);
  addEnemyComponents(types);
  addFindComponents(types);
  addHazardComponents(types);
  addPuzzleComponents(types);
  addSceneryComponents(types);
  addScriptingComponents(types);
  addStealthComponents(types);
}

}  // namespace shabgard

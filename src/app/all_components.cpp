/*
 * Fills a table of component types by handing it to the platform's list and then to one function
 * for each subsystem. The overload without arguments works on the shared table from
 * componentTypes().
 */
#include "app/all_components.h"

#include "platform/engine/engine.h"
#include "platform/scene/component_type.h"

namespace shabgard {

// Each subsystem lists its own types, in its components.cpp.
void addHeroComponents(ComponentTypes& types);
void addWorldComponents(ComponentTypes& types);
void addFlowComponents(ComponentTypes& types);
void addProgressionComponents(ComponentTypes& types);
void addArmouryComponents(ComponentTypes& types);
void addAppearanceComponents(ComponentTypes& types);
void addRewardsComponents(ComponentTypes& types);
void addOnlineComponents(ComponentTypes& types);

void addAllComponents() {
  // An empty table is the sign that nothing has been registered yet; a table with entries is left
  // alone.
  if (componentTypes().all().empty()) addAllComponents(componentTypes());
}

void addAllComponents(ComponentTypes& types) {
  addPlatformComponents(types);
  addHeroComponents(types);
  addWorldComponents(types);
  addFlowComponents(types);
  addProgressionComponents(types);
  addArmouryComponents(types);
  addAppearanceComponents(types);
  addRewardsComponents(types);
  addOnlineComponents(types);
}

}  // namespace shabgard

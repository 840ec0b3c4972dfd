/*
 * Gathers the component registrations of the hero's groups into a single call. The groups'
 * functions are declared here directly, and addHeroComponents hands each of them the same
 * ComponentTypes to fill. A new group needs both a declaration and a call.
 */
#include "platform/scene/component_type.h"

namespace shabgard {

// These must keep the signatures of their definitions: a differing parameter would still compile,
// as another overload, and fail only at linking.
void addHeroSpawnComponents(ComponentTypes& types);
void addHeroControllerComponents(ComponentTypes& types);
void addHeroMeleeComponents(ComponentTypes& types);
void addHeroShotComponents(ComponentTypes& types);
void addHeroAimComponents(ComponentTypes& types);
void addHeroShieldComponents(ComponentTypes& types);
void addHeroCameraComponents(ComponentTypes& types);
void addHeroControlComponents(ComponentTypes& types);
void addHeroEffectComponents(ComponentTypes& types);
void addHeroVisualComponents(ComponentTypes& types);
void addHeroOlderSetComponents(ComponentTypes& types);
void addHeroStealthComponents(ComponentTypes& types);

void addHeroComponents(ComponentTypes& types) {
  addHeroSpawnComponents(types);
  addHeroControllerComponents(types);
  addHeroMeleeComponents(types);
  addHeroShotComponents(types);
  addHeroAimComponents(types);
  addHeroShieldComponents(types);
  addHeroCameraComponents(types);
  addHeroControlComponents(types);
  addHeroEffectComponents(types);
  addHeroVisualComponents(types);
  addHeroOlderSetComponents(types);
  addHeroStealthComponents(types);
}

}  // namespace shabgard

#include "combat/damage.h"

namespace shabgard {

bool strike(Object& struck, const Damage& damage) {
  // A victim may add or remove components as it is hurt, so they are gathered before any acts.
  std::vector<Victim*> victims;
  for (const auto& component : struck.components()) {
    if (kindOf<Victim>().includes(component->componentType()) && !component->removed())
      victims.push_back(static_cast<Victim*>(component.get()));
  }
  for (Victim* victim : victims) victim->takeDamage(damage);
  return !victims.empty();
}

Foe* foeOf(const Object& struck) { return struck.getInParents<Foe>(); }

}  // namespace shabgard

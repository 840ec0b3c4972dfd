/*
 * Stuns a guard who touches it, spawns its effect and destroys itself a quarter of a second later.
 */
#include "world/stealth/mine.h"

#include "keys/tags.h"
#include "platform/physics/shapes.h"
#include "world/stealth/guard_vision.h"
#include "world/stealth/patrols.h"

namespace shabgard {
namespace {

constexpr float kMineSeconds = 0.25f;

}  // namespace

void mine::triggerBegin(Shape& other) {
  Object& guard = other.object();
  if (!guard.hasTag(tags::kWatcher)) return;
  Mine_effect.spawn(object().position(), object().angle());
  if (waypoint) {
    if (auto* patrol = guard.get<waypointwith_wait>()) patrol->minechange();
  }
  // Sight and beat are stunned separately: this happens whatever `waypoint` says, and a guard may
  // lack either component.
  if (auto* eyes = guard.get<enemywatcher>()) eyes->minechange1();
  object().destroy(kMineSeconds);
}

}  // namespace shabgard

/*
 * Carries the hero by making him the platform's child on contact, and opens a one-way floor by
 * reversing its shape for a second.
 */
#include "world/scripting/platforms.h"

#include "keys/tags.h"
#include "platform/physics/shapes.h"

namespace shabgard {

void platform::collisionBegin(Shape& other) {
  if (other.object().hasTag(tags::kHero)) other.object().setParent(&object());
}

void platform::collisionEnd(Shape& other) {
  Object& rider = other.object();
  // He may have stepped onto the next platform already.
  if (rider.hasTag(tags::kHero) && rider.parent() == &object()) rider.setParent(nullptr);
}

Routine platform_oneway::DOWN() {
  constexpr float kOpenSeconds = 1;
  const Ref<Shape> floor = object().get<Shape>();
  if (!floor) co_return;
  floor.get()->reversed = true;
  co_await wait(kOpenSeconds);
  // The shape may have gone during the wait, so it is checked again.
  if (floor) floor.get()->reversed = false;
}

}  // namespace shabgard

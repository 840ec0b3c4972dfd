/*
 * Turns the sideways gap between ship and dock into metres and a bar each frame.
 */
#include "flow/modes/space/flight_distance.h"

#include <algorithm>
#include <cmath>

#include "keys/tags.h"
#include "platform/scene/lookup.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace shabgard {

void FlightDistance::update() {
  const Object* ship = findByTag(tags::kHero);
  if (!ship || !dock) return;
  const float left = std::max(0.f, dock->position().x - ship->position().x);
  // At least 1, so the division below cannot be by zero; a start of 200 with 50 left fills 0.75.
  if (start_ < 0) start_ = std::max(left, 1.f);
  if (metres) metres->setText(static_cast<int>(std::ceil(left)));
  if (bar) bar->setFill(1 - left / start_);
}

}  // namespace shabgard

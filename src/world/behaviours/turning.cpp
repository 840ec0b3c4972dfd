/*
 * Turns objects by angle or by mirroring: one routine spins over time, and one update faces the
 * hero.
 */
#include "world/behaviours/turning.h"

#include "keys/tags.h"
#include "platform/clock/game_time.h"

namespace shabgard {

Routine rotate_timer::restarter() {
  // A zero `SECOND` must end the routine, since the inner loop would never run and this one would
  // never yield.
  while (SECOND > 0) {
    const float from = object().angle();
    for (float elapsed = 0; elapsed < SECOND;) {
      elapsed += frameTime();
      // With `from` 90, `SECOND` 2 and `elapsed` 0.5 this gives 180. The clamp ends each turn at
      // its starting angle, so overshoot does not build up.
      object().setAngle(std::fmod(from + 360 * clamp01(elapsed / SECOND), 360.f));
      co_await nextFrame();
    }
  }
}

void ROTTOPL::update() {
  player1 = findByTag(tags::kHero);
  if (player1) object().setScale({object().position().x <= player1->position().x ? -1.f : 1.f, 1});
}

}  // namespace shabgard

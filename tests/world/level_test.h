#pragma once

#include "hero/controller/hero_controller.h"
#include "platform/core/strings.h"
#include "support/game_test.h"

namespace shabgard {

/// The hero on flat ground, ready to be steered, for tests of what a level places.
class LevelTest : public GameTest {
 protected:
  LevelTest() { enter("ground"); }

  void enter(const std::string& scene) { play(concat("scene ", scene, "\nwait 1.2")); }
  static Object& hero() { return find<playermovement>()->object(); }

  /// Steers him along level ground until he is at `x`, or has been held up for good.
  void walkTo(float x) {
    const float direction = x > hero().position().x ? 1 : -1;
    play(concat("stick ", direction, " 0"));
    for (int frame = 0; frame < 600 && (x - hero().position().x) * direction > 1; ++frame) frames(1);
    play("stick 0 0\nwait 0.3");
  }
};

}  // namespace shabgard

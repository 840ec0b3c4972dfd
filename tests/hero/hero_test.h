#pragma once

#include "hero/controller/hero_controller.h"
#include "hero/melee/melee.h"
#include "world/level_test.h"

namespace shabgard {

/// One rule of the hero, as driver lines.
struct HeroCase {
  const char* name;
  const char* before;  ///< Runs before the level starts; for preferences.
  const char* script;  ///< Runs once he can be steered and has his bonuses.
  const char* scene = "ground";
};

class HeroTest : public LevelTest {
 protected:
  static playermovement& controller() { return *findHero(); }
  static playercombat& melee() { return *find<playercombat>(); }

  /// Plays each case on a fresh store.
  void check(std::initializer_list<HeroCase> cases) {
    for (const HeroCase& each : cases) {
      SCOPED_TRACE(each.name);
      restart();
      play(each.before);
      enter(each.scene);
      play(each.script);
    }
  }
};

}  // namespace shabgard

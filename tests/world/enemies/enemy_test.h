#pragma once

#include "hero/controller/hero_controller.h"
#include "platform/store/preferences.h"
#include "support/game_test.h"
#include "world/enemies/ranged_enemy.h"

namespace shabgard {

/// The hero on flat ground, without armour.
class EnemyTest : public GameTest {
 protected:
  EnemyTest() { enterGround(); }

  void enterGround() {
    play("scene ground\nwait 1.5");
    hero().armor = 0;
  }
  playermovement& hero() { return *findHero(); }
  float harm() { return hero().starthealth - hero().health; }
  int counter(std::string_view key) { return prefs().get(IntKey{key}); }

  /// A started enemy, `x` units ahead of the hero. `more` is further YAML for its object.
  Enemy& meet(const std::string& kind, int x = 60, const std::string& more = "") {
    Object& enemy = place("{use: enemies/" + kind + ", at: [" + std::to_string(x) + ", 0], " + more + "}");
    frames(2);
    return *enemy.get<Enemy>();
  }
};

}  // namespace shabgard

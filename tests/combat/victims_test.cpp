/*
 * Checks that the hero's gun, kick and sword harm an enemy class defined only here. The fixture
 * registers Stranger as a component, places it from a line of YAML and lets the hero attack;
 * takeDamage turns each hit into text for the tests to compare.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "combat/damage.h"
#include "hero/hero_test.h"
#include "platform/core/strings.h"
#include "platform/scene/registration.h"

namespace shabgard {
namespace {

/// A kind of enemy that no weapon was told of: it writes down every hit that reaches it.
class Stranger : public Foe {
 public:
  // Shared by all Strangers, so it outlasts each test and has to be cleared before the next count.
  static inline std::vector<std::string> hits;

  void takeDamage(const Damage& damage) override {
    static constexpr const char* kKinds[] = {"shot", "shell", "blow", "kick"};
    static constexpr const char* kWeapons[] = {"gun", "sword", "grenade", "enemy"};
    // The enum values index these tables, so the names must stand in the enums' order.
    hits.push_back(concat(kKinds[static_cast<int>(damage.kind)], " ", kWeapons[static_cast<int>(damage.weapon)],
                          " ", damage.amount));
  }
  float shieldHealth() const override { return 0; }
  bool armoured() const override { return false; }
  EXPOSE()
};

class NewVictims : public HeroTest {
 protected:
  NewVictims() {
    Stranger::hits.clear();
    // The registry outlives the fixture, so a later test finds the type already there.
    if (!componentTypes().named("Stranger")) componentTypes().add<Stranger>("Stranger");
    enter("ground");
  }
  void stranger(float x) {
    place(concat("{name: Stranger, layer: enemy, at: [", x, ", 0], Box: {size: [2, 6], offset: [0, 3], trigger: true},",
                 " Stranger: {}}"));
    frames(2);
  }
};

TEST_F(NewVictims, EveryWeaponOfTheHeroReachesAKindThatItWasNeverToldOf) {
  stranger(12);
  play("press Fire\nwait 0.6");
  EXPECT_THAT(Stranger::hits, testing::ElementsAre("shot gun 12"));

  Stranger::hits.clear();
  stranger(5);
  play("call playercombat.KickAttack\nset playercombat.attackdamage 25\ncall playercombat.Attack");
  // The blow must deal exactly the 25 set above, while the kick's amount is left open.
  EXPECT_THAT(Stranger::hits, testing::ElementsAre(testing::StartsWith("kick sword"), "blow sword 25"));
}

}  // namespace
}  // namespace shabgard

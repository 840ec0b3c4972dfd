// Enemies that are not fighters on foot, and the bosses.

#include "platform/audio/sound.h"
#include "platform/content/files.h"
#include "platform/core/strings.h"
#include "platform/scene/component_type.h"
#include "platform/ui/text.h"
#include "world/enemies/enemy_test.h"
#include "world/enemies/special/enemy_shield.h"
#include "world/enemies/special/machines.h"
#include "world/enemies/special/sleeper.h"
#include "world/enemies/special/spirit.h"
#include "world/scripting/hint_signs.h"

namespace shabgard {
namespace {

// Shared steps for the tests below: placing an enemy by kind and position, and fighting it with
// gun or sword through the same input that a player gives.
class SpecialEnemy : public EnemyTest {
 protected:
  // The text in more is pasted inside the braces after the position, so it has to begin with a
  // comma. Two frames run before the return, which lets the components start. The result is a
  // plain reference, so a test whose enemy may be removed keeps a Ref instead.
  Object& meetAt(const std::string& kind, int x, int y = 0, const std::string& more = "") {
    Object& object = place(concat("{use: enemies/", kind, ", at: [", x, ", ", y, "]", more, "}"));
    frames(2);
    return object;
  }
  /// Fires the main gun `shots` times, jumping first when `jumping`, with health and ammunition topped up.
  void fire(int shots, bool jumping = false) {
    // Refilling before each shot keeps the hero alive and his gun loaded through long fights. For
    // a jumping shot, Fire follows the jump by 0.3 seconds so that the bullet leaves from higher
    // up.
    for (int shot = 0; shot < shots; ++shot) {
      hero().health = hero().starthealth;
      hero().ammo = 9;
      play(jumping ? "press Jump\nwait 0.3\npress Fire\nwait 0.6" : "press Fire\nwait 0.25");
    }
  }
  // The button is held for 0.3 seconds, and the 1.5 seconds after its release keep two swings in a
  // row apart.
  void swing() { play("hold Slash\nwait 0.3\nrelease\nwait 1.5"); }
};

struct Machine {
  const char* kind;
  int x, y;
  bool jumping;  ///< It flies above the hero's gun.
  bool counted;  ///< It is a kill of a drone.
};

class MachineTest : public SpecialEnemy, public testing::WithParamInterface<Machine> {};

TEST_P(MachineTest, ShootsTheHeroAndFallsToHisGun) {
  const Machine& machine = GetParam();
  // A broken machine may be removed during the fight, so it is held by a Ref. Both a null Ref and
  // a value of 1 in a count as broken; 0 means that it still stands.
  const Ref<enemyobject> thing{meetAt(machine.kind, machine.x, machine.y).get<enemyobject>()};
  for (int second = 0; second < 12 && harm() == 0; ++second) play("wait 1");
  EXPECT_GT(harm(), 0);

  for (int round = 0; round < 40 && thing && thing->a == 0; ++round) fire(1, machine.jumping);
  EXPECT_TRUE(!thing || thing->a == 1);
  // The turret breaks like the others but must leave the drone counter at zero.
  EXPECT_EQ(counter("drone"), machine.counted ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Machines, MachineTest,
                         testing::Values(Machine{"drone", 20, 8, false, true},
                                         Machine{"flyer", 22, 10, true, true},
                                         Machine{"turret", 20, 0, false, false},
                                         Machine{"horde/drone", 20, 8, false, true}),
                         [](const auto& info) {
                           // Test names may not contain a slash, so "horde/drone" becomes
                           // "hordedrone". The name also has to stay unique within the suite, and
                           // the kinds listed here do.
                           std::string name = info.param.kind;
                           std::erase(name, '/');
                           return name;
                         });

// Calls the operation through its registered name, as a script would, with the way and the error
// flag as nodes. The waypoint is set to 1 beforehand: a failed way leaves it at 1, and a good one
// starts again from 0.
TEST_F(SpecialEnemy, ADroneTakesAWayHandedToItByNameUnlessItWentWrong) {
  meetAt("drone", 20, 12);
  enemyAI& flight = *find<enemyAI>();
  const Operation& takeWay = flight.componentType().operation("OnPathComplete", Node());
  const Node way = parseYaml("[[20, 12], [10, 10]]", "way");
  for (const char* wentWrong : {"true", "false"}) {
    flight.currentWaypoint = 1;
    takeWay.call(flight, std::vector{way, Node(wentWrong)});
    EXPECT_EQ(flight.currentWaypoint, wentWrong == std::string("true") ? 1 : 0) << wentWrong;
  }
}

// Layer 16 is the wreck layer. The drone starts at height 12 and must lie below 3 after two
// seconds, with its object kept but its enemyobject gone. An ordinary drone leaves the horde's
// counter surven at zero.
TEST_F(SpecialEnemy, AShotDownDroneFallsAndLiesAsAWreck) {
  Object& drone = meetAt("drone", 20, 12);
  play("call enemyobject.takedamage 500\nwait 2");
  EXPECT_EQ(drone.layer(), 16);
  EXPECT_LT(drone.position().y, 3);
  EXPECT_EQ(drone.get<enemyobject>(), nullptr) << "the wreck keeps no health";
  EXPECT_EQ(counter("drone"), 1);
  EXPECT_EQ(counter("surven"), 0);
}

// Three hits of 60 on a health of 100 leave 100 - 180 = -80: health goes on falling after the
// second hit has broken the crate, while a stays at 1. The event is due one second after the
// break, so the marker is still hidden at 0.9 seconds and shown at 1.1.
TEST_F(SpecialEnemy, AThingBreaksOnceHoweverOftenItIsHit) {
  Object& thing =
      meetAt("crate", 40, 0,
             ", enemyobject: {starthealth: 100, eventhappen: t, sec: 1, thishappend: [show Marker]},"
             " children: [{name: Marker, active: false}]");
  const Object& marker = *thing.children().back();
  auto& crate = *thing.get<enemyobject>();
  crate.takedamage(60);
  crate.takedamage(60);
  crate.takedamage(60);
  EXPECT_EQ(crate.a, 1);
  EXPECT_EQ(crate.health, -80);
  EXPECT_NE(findByName("Splinters"), nullptr);
  play("wait 0.9");
  EXPECT_FALSE(marker.activeSelf());
  play("wait 0.2");
  EXPECT_TRUE(marker.activeSelf());
  EXPECT_TRUE(thing.active()) << "a thing with an event stays";
}

TEST_F(SpecialEnemy, ACrateBreaksUnderTheSword) {
  meetAt("crate", 5);
  play("tap SwordSlot");
  swing();
  swing();
  play("expect count enemyobject == 0");
}

// The fallen drone lies for a while before it is cleared: it is still there after 11 seconds and
// gone by 12.5.
TEST_F(SpecialEnemy, AHordeDroneScoresCountsAsAHordeDeathAndIsClearedAway) {
  meetAt("horde/drone", 30, 12, ", getpoint: {classpoint: 0.25}");
  play("call enemyobject.takedamage 500\nwait 11");
  EXPECT_EQ(counter("pointkill"), 1) << "the kill of the run";
  EXPECT_EQ(counter("surven"), 1);
  play("expect count enemyAI == 1\nwait 1.5\nexpect count enemyAI == 0");
}

TEST_F(SpecialEnemy, ADroneFliesAtTheHerosHead) {
  // With its gun switched off the drone can do nothing but fly, so the test sees its movement
  // alone. It starts to the right of the hero, so flying at him turns its horizontal scale
  // negative.
  Object& drone = meetAt("drone", 40, 14, ", inside: {Gun: {active: false}}");
  play("wait 4");
  EXPECT_LT(drone.position().x, 12);
  EXPECT_LT(drone.position().y, 12);
  EXPECT_LT(drone.scale().x, 0) << "it faces the way that it flies";
}

TEST_F(SpecialEnemy, ASleeperFallsToTheGunAndPaysOnce) {
  const Ref<enemyidle> sleeper{meetAt("sleeper", 14).get<enemyidle>()};
  fire(12);
  EXPECT_FALSE(sleeper->alive());
  EXPECT_EQ(counter("endeadcount"), 1);
  // Both ways of killing are tried on the dead sleeper, and neither may raise the counter again.
  sleeper->Finisher();
  sleeper->Die();
  EXPECT_EQ(counter("endeadcount"), 1);
}

// A finisher on a sleeper who is dead already used to pay for the kill once more.
TEST_F(SpecialEnemy, AFinisherPaysOnlyForALivingSleeper) {
  auto& sleeper = *meetAt("sleeper", 30).get<enemyidle>();
  sleeper.Finisher();
  sleeper.Finisher();
  play("wait 0.2");
  EXPECT_EQ(counter("endeadcount"), 1);
  EXPECT_EQ(sleeper.object().get<carrysign>()->x, 100);
}

// The number on show and the health lost are separate. With frag set to "f" the text comes from
// the preference fragfiredamage, 35, although the call passes 20; with "h" the text is not
// touched. Both calls still take 20, which leaves 60, and the last hit of 70 is more than that and
// kills.
TEST_F(SpecialEnemy, ASleepersHitsShowWhatTheWeaponDeals) {
  auto& sleeper = *meetAt("sleeper", 30).get<enemyidle>();
  const auto shown = [&] { return sleeper.dmgtxt->get<Text>()->text; };
  play("pref string frag \"f\"\npref int fragfiredamage 35");
  sleeper.takedamageFRAG(20);
  EXPECT_EQ(shown(), "35");
  play("pref string frag \"h\"");
  sleeper.takedamageFRAG(20);
  EXPECT_EQ(shown(), "35") << "another kind of grenade leaves the number";
  EXPECT_EQ(sleeper.health, 60);
  sleeper.takedamageID(70);
  play("wait 0.1");
  EXPECT_FALSE(sleeper.alive());
  EXPECT_EQ(counter("endeadcount"), 1);
}

TEST_F(SpecialEnemy, ASpiritIsBanishedByTheTorchHeldOnItForThreeSeconds) {
  Object& spirit = meetAt("spirit", 40, 6, ", enemyfire: {enabled: false}");
  auto& ghost = *spirit.get<evil_en>();
  ghost.OnEnemy();
  play("wait 2");
  ghost.StopCollect();
  ghost.OnEnemy();
  play("wait 2.5");
  EXPECT_EQ(counter("evilenemy"), 0) << "leaving the light starts the count afresh";
  play("wait 0.6");
  EXPECT_EQ(counter("evilenemy"), 1);
  EXPECT_FALSE(spirit.hasTag("evil"));
  play("wait 0.3\nexpect count evil_en == 0");
}

TEST_F(SpecialEnemy, ASpiritHauntsTheHeroUntilHisTorchFindsIt) {
  meetAt("spirit", 14, 6);
  for (int second = 0; second < 10 && harm() == 0; ++second) play("wait 1");
  EXPECT_GT(harm(), 0);
  // Six shots must leave the spirit in place; what removes it is the torch, lit for four seconds.
  fire(6);
  play("expect count evil_en == 1\ntap HUD/BasePanel/Torch\nwait 4");
  EXPECT_EQ(counter("evilenemy"), 1);
  play("expect count evil_en == 0");
}

// A hit counts as a deflection only once the preference bowidle is "t". Each such hit reveals one
// arrow from each list that still has a hidden one. With two arrows and one more arrow, the third
// hit has nothing left to reveal but is still counted.
TEST_F(SpecialEnemy, BowArrowsStickInAnEnemyShield) {
  Object& shield = place(
      R"({name: Shield, Sound: {clip: melee/metal}, enshield: {shield: ., arrows: [A0, A1], moreArrows: [B0],
                             shieldsnd: [melee/metal]},
                             children: [{name: A0, active: false}, {name: A1, active: false}, {name: B0, active: false}]})");
  frames(1);
  auto& guard = *shield.get<enshield>();
  guard.BLhit();
  EXPECT_EQ(counter("enshielddeflect"), 0) << "only the bow's arrows";
  play("pref string bowidle \"t\"");
  const auto shown = [](const List<Ref<Object>>& arrows) {
    int count = 0;
    for (const Ref<Object>& arrow : arrows) count += arrow->activeSelf();
    return count;
  };
  guard.BLhit();
  EXPECT_EQ(shown(guard.arrows), 1);
  EXPECT_EQ(shown(guard.moreArrows), 1);
  guard.BLhit();
  guard.BLhit();
  EXPECT_EQ(counter("enshielddeflect"), 3);
  EXPECT_EQ(shown(guard.arrows), 2);
  EXPECT_TRUE(shield.get<Sound>()->playing());
}

TEST_F(SpecialEnemy, ABossRalliesOnceWhenHisHealthRunsLow) {
  Enemy& boss = meet("bosses/swordsman", 60);
  boss.health = 50;
  play("wait 0.3");
  EXPECT_EQ(boss.health, 50);
  play("wait 0.2");
  EXPECT_EQ(boss.health, 290);
  boss.health = 20;
  play("wait 1");
  EXPECT_EQ(boss.health, 20);
}

TEST_F(SpecialEnemy, TheChosenBossWaitsInHisLevel) {
  // Builds a fresh arena and reports which of the two bosses is left after one frame, Gunner
  // first.
  const auto arena = [&] {
    place(R"({bossrespawn: {firstboss: Gunner, secondboss: Swordsman},
                              children: [{name: Gunner}, {name: Swordsman}]})");
    frames(1);
    return std::pair{findByName("Gunner") != nullptr, findByName("Swordsman") != nullptr};
  };
  EXPECT_EQ(arena(), std::pair(true, true)) << "with no choice both stay";
  const auto choose = [&](const char* boss) {
    place("{BossBaseChoice: {}}");
    // The choice is stored in a preference, so it outlives the scene change. Loading the scene
    // afresh also clears the previous arena, whose bosses would otherwise be found by name.
    play(concat("wait 0.1\ncall BossBaseChoice.", boss, "\nscene ground"));
  };
  choose("SwordsMan");
  play("expect pref string bossslct == \"S\"");
  EXPECT_EQ(arena(), std::pair(false, true));
  choose("Gunner");
  EXPECT_EQ(arena(), std::pair(true, false));
}

TEST_F(SpecialEnemy, APlayerChoosesHisBossWithATap) {
  // Makes the choice through the button that the player sees, then leaves the scene, so the arena
  // placed afterwards can learn of it only from what was saved.
  play("spawn level/boss-choice 4 0\nwait 0.3\ntap \"با شمشیرزن بجنگ\"\nscene ground");
  place("{use: level/boss-arena, at: [40, 0]}");
  frames(2);
  ASSERT_NE(findByName("Swordsman"), nullptr);
  EXPECT_EQ(findByName("Gunner"), nullptr);
}

class BossTest : public SpecialEnemy, public testing::WithParamInterface<std::string> {};

TEST_P(BossTest, FightsTheHeroAndFallsInTheEnd) {
  const Ref<Enemy> boss = meet(GetParam(), 26);
  for (int second = 0; second < 15 && harm() == 0; ++second) play("wait 1");
  EXPECT_GT(harm(), 0);
  // Bosses get up to 300 shots where a machine gets 40. The loop ends early once the boss is dead
  // or removed.
  for (int round = 0; round < 300 && boss && boss->alive(); ++round) fire(1);
  EXPECT_EQ(counter("endeadcount"), 1);
  EXPECT_EQ(counter(boss->enmodel.name()), 1);
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossTest,
                         testing::Values("bosses/gunner", "bosses/swordsman", "bosses/last"));

}  // namespace
}  // namespace shabgard

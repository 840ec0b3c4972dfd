/*
 * Measures how the hero runs, jumps, dashes, crouches and turns by steering him through scripts
 * and comparing positions, facing, layers and speeds. The two helpers of the fixture work on
 * positions alone: one takes the difference in x over a script, the other steps the frames and
 * keeps the greatest height. Within a test the stick, the facing and the jump counts carry over
 * from one script to the next, so the order of the steps matters.
 */
#include <algorithm>

#include "hero/controller/mover.h"
#include "hero/hero_test.h"
#include "keys/layers.h"
#include "platform/animation/animator.h"

namespace shabgard {
namespace {

class HeroMovement : public HeroTest {
 protected:
  /// How far he goes along x during `script`.
  float travel(const std::string& script) {
    const float from = hero().position().x;
    play(script);
    return hero().position().x - from;
  }

  // The search starts at 0, so a hero who stays below that height also gives 0.
  float highestPoint(int frameCount) {
    float highest = 0;
    for (int i = 0; i < frameCount; ++i, frames(1)) highest = std::max(highest, hero().position().y);
    return highest;
  }
};

// Levels are drawn to these distances.
TEST_F(HeroMovement, KeepsTheWorldsScale) {
  // He runs for two seconds first, so that the measured second holds full speed and not the start
  // of the run.
  play("stick 1 0\nwait 2");
  EXPECT_NEAR(travel("wait 1"), 15.4, 0.2);
  play("stick 0.3 0\nwait 1");
  EXPECT_NEAR(travel("wait 1"), 7.3, 0.2);
  // He has to come to rest, or what is left of the walk would shorten the dash to the left.
  play("stick 0 0\nwait 1");
  EXPECT_NEAR(travel("call playermovement.DASHL\nwait 1"), -9.3, 0.2);
  play("press Jump");
  EXPECT_NEAR(highestPoint(90), 5.3, 0.2);
}

TEST_F(HeroMovement, RunningTurnsHimAndWalkingDoesNot) {
  // At 0.3 he backs away still facing right, with the walk animation reversed; at 0.4 he turns
  // round. The limit lies between the two.
  EXPECT_LT(travel("stick -0.3 0\nwait 0.5"), -2);
  EXPECT_EQ(controller().facing(), 1);
  EXPECT_EQ(controller().animator->getFloat("walkspeed"), -1);
  play("stick -0.4 0\nwait 0.2");
  EXPECT_EQ(controller().facing(), -1);
}

TEST_F(HeroMovement, TheAimStickTurnsHimOnlyWhenBothSettingsSaySo) {
  // Facing is read after each change of a setting. With newsystem on, a stick pushed right leaves
  // him at -1, and only the change to chill brings him to 1.
  play("pref string newsystem_flip \"t\"\nstick -1 0\nwait 0.3");
  EXPECT_EQ(controller().facing(), -1);
  play("pref string newsystem \"t\"\nstick 1 0\nwait 0.3");
  EXPECT_EQ(controller().facing(), -1);
  play("set playermovement.chill \"t\"\nwait 0.1");
  EXPECT_EQ(controller().facing(), 1);
}

TEST_F(HeroMovement, ClimbsOntoALedgeAndStandsOnASlope) {
  enter("obstacles");
  play("press Jump\nwait 0.6\npress Jump2\nwait 2");
  EXPECT_NEAR(hero().position().y, 8, 0.1);
  walkTo(58);
  play("wait 1.5");
  // Without this height check, standing still on level ground would pass for holding on to the
  // slope.
  ASSERT_GT(hero().position().y, 2);
  EXPECT_NEAR(travel("wait 2"), 0, 0.1);
}

// Standing on a swordsman whose back is to a high wall, he must be able to get up it as from the floor.
TEST_F(HeroMovement, JumpsOffAnEnemysHead) {
  enter("enemy-head");
  const float head = hero().position().y;
  ASSERT_GT(head, -6) << "he should have landed on the swordsman's head";
  play("stick 1 0\nwait 0.3\npress Jump\nwait 0.4");
  EXPECT_GT(hero().position().y, head + 4);
  play("press Jump2\nwait 2.5");
  EXPECT_GT(hero().position().x, 30) << "he should be over the wall";
}

// An enemy who drops onto his head rides there or falls off; it does not make him crouch.
TEST_F(HeroMovement, AnEnemyOnHisHeadIsNoCeiling) {
  play("spawn enemies/swordsman 0 10\nwait 0.6\nstick 1 0\nwait 0.3");
  EXPECT_FALSE(find<CharacterController2D>()->m_wasCrouching);
  // The distance matches a free run of one second, so the enemy overhead costs him no speed.
  EXPECT_NEAR(travel("wait 1"), 15.4, 0.5);
}

TEST_F(HeroMovement, JumpsFromTheGroundOnlyAndTakesAimAgain) {
  // The second press comes in the air and must not be counted; the long wait brings him down
  // again.
  play("press Jump\nwait 0.3\npress Jump\nexpect pref int Jump == 1\nwait 3");
  EXPECT_EQ(controller().animator->layerWeight("Aim Layer"), 1);

  play(
      "press Crouch\nwait 0.3\npress Jump\npress Jump2\nexpect pref int Jump == 1\nexpect pref int "
      "Jumpdouble == 0");
  // The stick is pushed fully for three seconds, yet a crouching hero stays put. It remains
  // pushed, so the next press of Crouch sends him off at once.
  EXPECT_NEAR(travel("stick 1 0\nwait 3"), 0, 0.01);
  EXPECT_EQ(controller().animator->layerWeight("Aim Layer"), 1);
  EXPECT_GT(travel("press Crouch\nwait 1"), 8);
}

// The layer is read during the dash and after it, once with the shield held and once without,
// since the dash must hand over to whichever layer applies at its end.
TEST_F(HeroMovement, ADashEndsOnTheLayerThatTheShieldAsksFor) {
  play("tap DashRight\nexpect pref int Dash == 1\nexpect pref int Dash_event4 == 1");
  EXPECT_EQ(hero().layer(), layers::kEvade);
  play("hold ShieldButton\nwait 1.2");
  EXPECT_EQ(hero().layer(), layers::kGuard);
  play("release\ncall playermovement.DASHR\nwait 1.2");
  EXPECT_EQ(hero().layer(), layers::kHero);
}

TEST_F(HeroMovement, Speeds) {
  // The boost adds 60 to 160 once, however often runandwalk is called. The second boost starts at
  // 30 seconds; at 130 the first is off but the speed is still 220, and at 151, which is 121
  // seconds after the second began, it is back to 160.
  check({
      {"a rush horde and a run mission add up", "pref string hordtype \"rush\"",
       "expect playermovement.runspeed == 435", "ground-run-mission"},
      {"an old boost's timer spares one bought later", "", R"(
         pref string speedboost "on"
         pref string spS "on"
         call playermovement.runandwalk
         call playermovement.runandwalk
         expect playermovement.runspeed == 220
         wait 30
         pref string spM "on"
         call playermovement.runandwalk
         wait 100
         expect pref string spS == "off"
         expect playermovement.runspeed == 220
         wait 21
         expect pref string speedboost == "off"
         expect playermovement.runspeed == 160)"},
      {"the first equipped class sets the recovery", "pref string pisidle \"t\"\npref string mwidle \"t\"",
       R"(
         call playermovement.SlowAfterFire
         wait 0.9
         expect playermovement.runspeed == 0
         wait 0.1
         expect playermovement.runspeed == 160)"},
  });
}

}  // namespace
}  // namespace shabgard

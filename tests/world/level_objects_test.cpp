/*
 * Places one level object at a time, walks the hero to it or presses its button, and checks what
 * it does to him, to the scene or to the saved preferences. Many tests bracket a delay, looking
 * shortly before an effect is due and again shortly after. Several also go back for a second try,
 * to show that an object works again or that it does not fire twice. Preferences and the
 * checkpoint's keeper outlast a change of scene, so entering the ground again does not clear them.
 */
#include "platform/clock/game_time.h"
#include "platform/render/camera.h"
#include "platform/scene/lookup.h"
#include "world/level_test.h"

namespace shabgard {
namespace {

using LevelObject = LevelTest;

TEST_F(LevelObject, TheLastCheckpointTouchedGivesBothPlaceAndState) {
  place("{use: level/checkpoint, at: [12, 0]}");
  place("{use: level/checkpoint, at: [30, 0], with: {second: true}}");
  place("{use: level/pit, at: [-10, 0]}");
  // The farther checkpoint is touched first and stores "t2"; walking back to the nearer one
  // replaces that with "t". After the fall into the pit the hero therefore returns at 12, not at
  // 30.
  walkTo(30);
  play("expect pref string checkpoint_check == \"t2\"");
  walkTo(12);
  play("expect pref string checkpoint_check == \"t\"");

  walkTo(-9);
  play("expect gamemanager.gamehasended == true\nwait 3\nexpect count CHECKPOINTMNG == 1");
  EXPECT_NEAR(hero().position().x, 12, 0.1);

  // Once the keeper is destroyed, a new visit starts at 0 again.
  play("call CHECKPOINTMNG.destroyer");
  enter("ground");
  EXPECT_NEAR(hero().position().x, 0, 0.1);
}

TEST_F(LevelObject, TheExtremeDifficultyHasNoCheckpoints) {
  play("pref string difficulty \"X\"");
  place("{use: level/checkpoint, at: [12, 0]}");
  walkTo(20);
  play("expect pref string checkpoint_check == \"f\"");
}

TEST_F(LevelObject, ASignSpeaksWhileTheHeroIsNear) {
  place("{use: level/sign, at: [30, 0], with: {text: hello}}");
  play("wait 0.1\nexpect sign.uiobject.active == false");
  walkTo(30);
  play("expect text \"hello\"");
  walkTo(50);
  play("expect sign.uiobject.active == false");
}

// With a side of -1 the button is offered to a hero who faces left. He reaches 12 facing right and
// gets no offer, comes back to 9 facing left and does, then turns right and loses it.
TEST_F(LevelObject, SomeButtonsAreOfferedOnlyFacingOneWay) {
  place("{use: level/facing-action, at: [10, 0], with: {side: -1}}");
  walkTo(12);
  play("expect carrysign.uiobject.active == false");
  walkTo(9);
  play("expect carrysign.uiobject.active == true");
  walkTo(12);
  play("expect carrysign.uiobject.active == false");
}

TEST_F(LevelObject, AHealZoneHealsEnemiesAlone) {
  // This zone lies where the hero stands, to show that it leaves him alone. The second lies on the
  // swordsman and takes him from 30 to 50.
  place("use: level/heal-zone");
  play("set playermovement.health 50\nspawn enemies/swordsman 70 0\nwait 0.5\nset EnemyBase.health 30");
  place("{use: level/heal-zone, at: [70, 0]}");
  play("wait 0.3\nexpect EnemyBase.health == 50\nexpect playermovement.health < 55");
}

TEST_F(LevelObject, ALiftCarriesTheHeroUntilHeStepsOff) {
  // The 16 seconds cover the way out and back, so the far end is reached after about 8. It lies 30
  // to the right and at a height of 3 + 8 = 11.
  place("{use: level/lift, at: [0, 3], with: {x: 30, y: 8, seconds: 16}}");
  play("tap Jump\nwait 8.5");
  EXPECT_NEAR(hero().position().x, 30, 0.5);
  EXPECT_NEAR(hero().position().y, 11, 0.3);
  walkTo(45);
  // The lift carries the hero by being his parent, so stepping off has to clear it.
  EXPECT_EQ(hero().parent(), nullptr);
}

TEST_F(LevelObject, TheHeroDropsThroughAGrateAndCanClimbItAgain) {
  place("{use: level/grate, at: [0, 4]}");
  play("tap Jump\nwait 1.5");
  EXPECT_NEAR(hero().position().y, 4, 0.3);
  play("tap Grate/Action\nwait 3");
  EXPECT_NEAR(hero().position().y, 0, 0.3);
  // The grate must be solid again after it has let him through.
  play("tap Jump\nwait 1.5");
  EXPECT_NEAR(hero().position().y, 4, 0.3);
}

// The hero stands on the ledge 1.2 seconds after the jump, is back on the ground 2.8 seconds
// later, and can land on it again after two more.
TEST_F(LevelObject, PassingLedgesLetGoOfTheHeroAndComeBack) {
  for (const auto& [ledge, backAfter] : {std::pair{"slab", 2}, {"blinking-ledge", 2}}) {
    SCOPED_TRACE(ledge);
    enter("ground");
    place(concat("{use: level/", ledge, ", at: [0, 4]}"));
    play("tap Jump\nwait 1.2");
    EXPECT_NEAR(hero().position().y, 4, 0.3);
    play("wait 2.8");
    EXPECT_NEAR(hero().position().y, 0, 0.3);
    play(concat("wait ", backAfter, "\ntap Jump\nwait 1.2"));
    EXPECT_NEAR(hero().position().y, 4, 0.3);
  }
}

// One second of holding lifts the leaf by about 4, and it keeps that height when let go. Four more
// seconds would carry it well past 11.5 at that pace, so the winch must stop at the top.
TEST_F(LevelObject, AWinchRaisesItsDoorOnlyWhileItIsHeld) {
  const Object& leaf = *place("{use: level/winch-door, at: [20, 0]}").descendant("Leaf");
  walkTo(12);
  play("hold Winch/Action\nwait 1\nrelease");
  const float halfway = leaf.position().y;
  EXPECT_NEAR(halfway, 4, 0.5);
  play("wait 1");
  EXPECT_EQ(leaf.position().y, halfway);
  play("hold Winch/Action\nwait 4\nrelease");
  EXPECT_NEAR(leaf.position().y, 11.5, 0.4);
  walkTo(30);
  EXPECT_GT(hero().position().x, 25);
}

TEST_F(LevelObject, APushedWeightThrowsItsSwitch) {
  place(R"(children:
  - {use: level/weight, at: [8, 0]}
  - {use: level/weight-switch, at: [24, 0], with: {do: [show Lamp]}}
  - {name: Lamp, active: false})");
  // Walking right, the hero pushes the weight from 8 onto the switch at 24, which shows the lamp.
  walkTo(30);
  EXPECT_TRUE(findByName("Lamp"));
  play("expect cantmoveobj.uiobject.active == false");
}

TEST_F(LevelObject, ATeleporterSendsTheHeroAway) {
  place("children: [{use: level/teleporter, at: [8, 0], with: {to: Far}}, {name: Far, at: [100, 0]}]");
  walkTo(20);
  EXPECT_NEAR(hero().position().x, 101, 3);
}

TEST_F(LevelObject, ACutawayMovesTheHeroAndLetsHimGoOn) {
  // The cutaway does its work when it is shown, hence the call of show.
  place("{use: level/cutaway, with: {x: 60}}").show();
  place("{use: level/barricade, at: [70, 0]}");
  play("wait 2.5");
  EXPECT_NEAR(hero().position().x, 60, 0.1);
  walkTo(80);
  EXPECT_GT(hero().position().x, 75);
}

TEST_F(LevelObject, ASpyglassLendsTheViewAndGivesItBack) {
  enter("spyglass");
  Object& glass = *findByName("Spyglass");
  walkTo(12);
  play("tap Action\nwait 0.5");
  ASSERT_TRUE(mainCamera());
  EXPECT_EQ(&mainCamera()->object(), glass.child("FarView"));
  EXPECT_NEAR(mainCamera()->eye().x, glass.position().x + 150, 0.1) << "a camera that is not guided keeps its place";

  // The second tap comes while the first look still lasts. The far view must hold 0.6 seconds
  // later, and by 1.8 seconds after that tap the usual camera has to be back.
  play("tap Action\nwait 0.6");
  EXPECT_EQ(&mainCamera()->object(), glass.child("FarView")) << "a second look must not undo the first";
  play("wait 1.2");
  EXPECT_NE(&mainCamera()->object(), glass.child("FarView"));
  EXPECT_NEAR(mainCamera()->eye().x, hero().position().x, 8);
}

// The first wait of 3 seconds is longer than the bridge's 2, which shows that its clock starts
// with the first step and not when it is placed. After that step it still holds at one second and
// is gone by 2.2.
TEST_F(LevelObject, ARopeBridgeDropsSomeSecondsAfterTheFirstStep) {
  Object& bridge = place("{use: level/rope-bridge, at: [20, 0], with: {cells: 4, seconds: 2}}");
  play("wait 3");
  EXPECT_TRUE(bridge.child("Planks")->active()) << "it holds until someone steps on it";
  walkTo(22);
  play("wait 1");
  EXPECT_TRUE(bridge.child("Planks")->active());
  play("wait 1.2");
  EXPECT_FALSE(bridge.child("Planks")->active());
  EXPECT_FALSE(bridge.child("Deck")->active());
}

TEST_F(LevelObject, AMineGoesOffOnce) {
  place(R"({layer: heroZone, at: [8, 4], Circle: {radius: 2, trigger: true}, PREFS_SAVER: {model: m},
            collisionDoEvent: {type: mine, thishappend: [PREFS_SAVER.addProggression 1]}})");
  // Crosses the mine on the way out and again on the way back. The progress starts at 50, so 51
  // means that it went off once.
  walkTo(16);
  walkTo(0);
  play("expect pref int barmind == 51");
}

// The clock is set to 59 seconds. The easy difficulty doubles that to 118, and "---" cuts it to
// seven tenths, 41.3. The game must still be running 0.3 seconds before the end; the frames after
// that run until the hero is gone, at most 80.
TEST_F(LevelObject, TheRunClockKillsLaterAtTheEasyDifficulty) {
  for (const auto& [difficulty, seconds] : {std::pair{"-", 59.f}, {"ez", 118.f}, {"---", 41.3f}}) {
    SCOPED_TRACE(difficulty);
    enter("ground");
    play(concat("pref string difficulty \"", difficulty, "\""));
    place("{use: level/run-clock, with: {seconds: 59}}");
    play(concat("wait ", seconds - 0.3f, "\nexpect gamemanager.gamehasended == false"));
    for (int frame = 0; frame < 80 && findByTag("Player"); ++frame) frames(1);
    play("expect gamemanager.gamehasended == true");
  }
}

TEST_F(LevelObject, ProgressBarsFireOnceWhenFull) {
  // The two bars add different amounts, 1 and 10, so the total tells which one has fired: 50, then
  // 51, then 61.
  place(R"({PREFS_SAVER: {model: m}, children: [
            {use: level/goal-bar, with: {do: [PREFS_SAVER.addProggression 1]}},
            {use: level/hold-out, active: true, with: {do: [PREFS_SAVER.addProggression 10]}}]})");
  for (int step = 0; step < 10; ++step) play("call adad.add01");
  play("wait 1.8\nexpect pref int barmind == 50\nwait 15\nexpect pref int barmind == 51");
  play("wait 4\nexpect pref int barmind == 61");
}

TEST_F(LevelObject, SlowMotionLeavesNoTrace) {
  place("time_slow: {}");
  play("call time_slow.DoslowMotion");
  // The step shrinks with the scale, so that physics keeps its pace per frame of slowed time. Both
  // have to return to normal together.
  EXPECT_FLOAT_EQ(gameTime().stepTime, gameTime().scale * GameTime::kNormalStep);
  EXPECT_LT(gameTime().scale, 0.1);
  play("wait 2");
  EXPECT_EQ(gameTime().scale, 1);
  EXPECT_EQ(gameTime().stepTime, GameTime::kNormalStep);

  // Slow motion normally ends by setting the scale back to 1, which would end a pause; with the
  // scale at 0 it must leave it alone.
  gameTime().scale = 0;
  play("call time_slow.DoslowMotion\nwait 3");
  EXPECT_EQ(gameTime().scale, 0) << "a pause must hold";

  gameTime().scale = 1;
  // Changes the scene in the middle of the slow motion, when the object that would restore the
  // time is gone before it can.
  play("call time_slow.DoslowMotion\nscene empty");
  EXPECT_EQ(gameTime().scale, 1);
  EXPECT_EQ(gameTime().stepTime, GameTime::kNormalStep);
}

}  // namespace
}  // namespace shabgard

/*
 * Tests the animator: its states, triggers, layers, clip events and error messages, and the curves
 * between keys. Each test describes a small controller as text, puts it on an object with one
 * bone, lets a number of frames pass and reads the state or the bone. Sixty frames make a second,
 * which the expected numbers rest on. Keys are offsets from the bone's resting pose, not absolute
 * values.
 */
#include "platform/animation/animator.h"

#include "platform/animation/track.h"
#include "platform/clock/game_time.h"
#include "support/game_test.h"

namespace shabgard {
namespace {

class AnimatorTest : public EmptySceneTest {
 protected:
  /// An object with one bone, resting at (1, 2) and 10 degrees, under the given controller.
  Animator& rig(const std::string& controller) {
    Object& root = place("{name: Rig, Animator: {controller: {" + controller +
                         "}}, children: [{name: Bone, at: [1, 2], angle: 10}]}");
    bone = root.child("Bone");
    return *root.get<Animator>();
  }

  // Belongs to the latest rig() call; a second rig replaces it.
  Object* bone = nullptr;
};

// Transitions under "any" apply in every state that is not final. Swing carries the busy tag, so
// an attack cannot interrupt a swing already running.
const std::string kFighter = R"(
  clips: {
    idle: {loop: true, length: 1},
    swing: {keys: {0: {Bone: 0}, 0.5: {Bone: 100, ease: linear}}}},
  layers: {Base: {
    any: {Dead: dead, Swing: attack & !busy},
    states: {
      Idle: {clip: idle, to: {Walk: speed > 0.5}},
      Walk: {clip: idle, to: {Idle: speed <= 0.5}},
      Swing: {clip: swing, speed: pace, fade: 0, tags: [busy], to: {Walk: speed > 0.5 & time > 0.8}, next: Idle},
      Dead: {final: true}}}})";

TEST_F(AnimatorTest, ATriggerWaitsUntilATransitionUsesItAndIsUsedOnce) {
  Animator& animator = rig(kFighter);
  animator.setTrigger("attack");
  // A trigger that no transition uses must be accepted without harm.
  animator.setTrigger("never mentioned");
  frames(10);
  EXPECT_TRUE(animator.inState("Swing"));
  animator.setTrigger("attack");
  frames(30);
  EXPECT_TRUE(animator.inState("Swing"));
  // The second attack waited for the first swing to end at 30 frames. After 40 frames the second
  // swing is about 10 frames in, a third of its length.
  EXPECT_LT(animator.progress(), 0.5f);
  frames(40);
  EXPECT_TRUE(animator.inState("Idle"));
}

TEST_F(AnimatorTest, AnExitTimeFollowsTheSpeedParameter) {
  Animator& animator = rig(kFighter);
  animator.setTrigger("attack");
  animator.setFloat("speed", 1);
  animator.setFloat("pace", 2);
  // At pace 2 the half-second swing takes 15 frames, so its exit time of 0.8 falls at frame 12:
  // not yet at 11, but passed at 15.
  frames(11);
  EXPECT_TRUE(animator.inState("Swing"));
  frames(4);
  EXPECT_TRUE(animator.inState("Walk"));
}

TEST_F(AnimatorTest, NothingLeavesAFinalState) {
  Animator& animator = rig(kFighter);
  animator.setBool("dead", true);
  frames(1);
  animator.setTrigger("attack");
  // Neither a trigger nor a direct play() may leave Dead.
  animator.play("Idle");
  frames(2);
  EXPECT_EQ(animator.state, "Dead");
}

TEST_F(AnimatorTest, KeysAreOffsetsAndTheGameGetsTheBoneBackAfterwards) {
  Animator& animator = rig(kFighter);
  animator.play("Swing");
  frames(15);
  // Halfway through the swing the offset is 50, added to the resting 10.
  EXPECT_NEAR(bone->localAngle(), 60, 0.1);
  frames(30);
  EXPECT_FLOAT_EQ(bone->localAngle(), 10);
  // With the swing over, the animator no longer writes the angle, so the game's own value must
  // last.
  bone->setLocalAngle(33);
  frames(2);
  EXPECT_FLOAT_EQ(bone->localAngle(), 33);
}

TEST_F(AnimatorTest, DisablingPausesAndHidingStartsAfresh) {
  Animator& animator = rig(kFighter);
  animator.play("Swing");
  frames(15);
  animator.setEnabled(false);
  frames(60);
  animator.setEnabled(true);
  EXPECT_NEAR(animator.progress(), 0.5, 0.01);
  // Hiding must also forget this waiting trigger, or the fresh start would go straight into Swing.
  animator.setTrigger("attack");
  animator.object().hide();
  animator.object().show();
  frames(2);
  EXPECT_TRUE(animator.inState("Idle"));
}

TEST_F(AnimatorTest, LayersBlendByWeightAndStatesCrossFade) {
  Animator& animator = rig(R"(
    clips: {low: {keys: {0: {Bone: {x: 2, y: 1}}}}, high: {keys: {0: {Bone: {x: 10}}}}},
    layers: {
      Base: {states: {Low: {clip: low}, High: {clip: high, fade: 1}}},
      Over: {weight: 0.25, states: {On: {clip: high}}}})");
  frames(1);
  // Low puts the bone at (3, 3) and High alone would put x at 11. A quarter of the way from 3 to
  // 11 is 5; y is not keyed by High, so the upper layer leaves it alone.
  EXPECT_EQ(bone->localPosition(), (Vec2{5, 3}));
  animator.setLayerWeight("Over", 0);
  animator.play("High");
  frames(30);
  // Half of the one-second fade: x is midway between 3 and 11, and y between 3 and its resting 2.
  EXPECT_NEAR(bone->localPosition().x, 7, 0.01);
  EXPECT_NEAR(bone->localPosition().y, 2.5, 0.01);
}

TEST_F(AnimatorTest, ALongFramePassesEveryEventInOrder) {
  Animator& animator = rig(R"(
    parameters: {first: 0, last: 0},
    clips: {tick: {loop: true, keys: {
      0: {call: setFloat last 1}, 0.1: {call: [setFloat first 1, setFloat last 2]}, 0.2: {}}}})");
  frames(1);
  EXPECT_EQ(animator.getFloat("last"), 1);
  EXPECT_EQ(animator.getFloat("first"), 0);
  // One frame now covers 13 / 60, about 0.22 seconds of a clip 0.2 long. It passes the events at
  // 0.1, wraps round and meets the event at 0 again, so "last" ends at 1 and not 2.
  animator.speed = 13;
  frames(1);
  EXPECT_EQ(animator.getFloat("first"), 1);
  EXPECT_EQ(animator.getFloat("last"), 1);
}

TEST_F(AnimatorTest, AnEventMayTakeTheControllerAway) {
  // The first call removes the controller while its own events are being run, and the second then
  // asks for a state that is gone. The bone returns to rest.
  Animator& animator = rig("clips: {only: {keys: {0: {Bone: 50, call: [setController none, play only]}}}}");
  frames(2);
  EXPECT_FALSE(animator.inState("only"));
  EXPECT_FLOAT_EQ(bone->localAngle(), 10);
}

TEST_F(AnimatorTest, OnlyRealTimeAnimatorsPlayInAPause) {
  Animator& paused = rig("clips: {only: {length: 1}}");
  Animator& running = rig("clips: {only: {length: 1}}");
  running.realTime = true;
  gameTime().scale = 0;
  frames(30);
  // Thirty frames are half of the one-second clip for the animator on real time and nothing for
  // the other.
  EXPECT_EQ(paused.progress(), 0);
  EXPECT_NEAR(running.progress(), 0.5, 0.01);
}

TEST_F(AnimatorTest, FaultsInAControllerAreReported) {
  // Each broken controller is paired with words its error must contain, so that the message points
  // to the fault. For a misspelt name this can be the existing one, as with humanoid.
  const std::pair<const char*, const char*> cases[] = {
      {"clips: {a: {keys: {0: {Bnoe: 1}}}}", "'Bnoe'"},
      {"clips: {a: {keys: {0: {Bone: {angel: 1}}}}}", "angle"},
      {"clips: {a: {keys: {0: stand}}}", "unknown pose"},
      {"clips: {a: {keys: {1: {}, 0.5: {}}}}", "order of time"},
      {"clips: {a: {keys: {0: {call: setTriger a}}}}", "setTrigger"},
      {"clips: {a: {keys: {0: {call: setTrigger}}}}", "number of arguments"},
      {"clips: {a: {like: a}}", "builds on itself"},
      {"poses: {p: {pose: p}}, clips: {a: {hold: p}}", "builds on itself"},
      {"layers: {Base: {states: {Idle: {next: Idel}}}}", "Idle"},
      {"layers: {Base: {states: {Idle: {to: {Idle: a = 1}}}}}", "cannot read the condition"},
      {"use: figures/humanoyd", "figures/humanoid"}};
  for (const auto& [controller, expected] : cases) {
    try {
      rig(controller);
      // Reached only if the faulty controller raised no error.
      ADD_FAILURE() << "accepted " << controller;
    } catch (const ContentError& error) {
      EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
    }
  }
}

TEST(Track, ASmoothCurveFlowsThroughItsKeysWithoutOvershooting) {
  // The steep rise to 10 followed by a gentle one to 11 and a flat end tempts a smooth curve to
  // swing above 11.
  Track track{0, {{0, 0, Ease::Smooth}, {1, 10, Ease::Smooth}, {2, 11, Ease::Smooth}, {3, 11, Ease::Smooth}}};
  track.smoothOut(false);
  EXPECT_FLOAT_EQ(track.at(1), 10);
  // The curve must still be climbing as it passes the key at 1, by more than 0.02 in 0.02 seconds,
  // instead of stopping there.
  EXPECT_GT(track.at(1.01f) - track.at(0.99f), 0.02f);
  for (float time = 0; time < 4; time += 0.05f) EXPECT_LE(track.at(time), 11);
}

}  // namespace
}  // namespace shabgard

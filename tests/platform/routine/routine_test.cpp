/*
 * Checks when routines start, resume and end, through a Probe that counts. A routine runs as far
 * as its first wait inside the call that starts it, so its first count is there at once; the
 * second comes only if the wait is seen through.
 */
#include <gmock/gmock.h>

#include "platform/clock/game_time.h"
#include "support/probe.h"

namespace shabgard {
namespace {

using testing::ElementsAre;

Routine countAround(Probe& probe, Delay delay) {
  probe.count();
  co_await delay;
  probe.count();
}

class Routines : public ProbeTest {
 protected:
  Probe& owner = *place("{name: A, Probe: {}}").get<Probe>();
};

TEST_F(Routines, RunAtOnceUpToTheirFirstWaitAndResumeOnTime) {
  const Routine routine = countAround(owner, wait(1));
  EXPECT_EQ(owner.number, 1);
  frames(59);
  EXPECT_TRUE(routine.running());
  frames(1);
  EXPECT_EQ(owner.number, 2);
  EXPECT_FALSE(routine.running());
}

TEST_F(Routines, AtTimeScaleZeroOnlyFramesAndRealTimeGoOn) {
  gameTime().scale = 0;
  const Routine game = countAround(owner, wait(0.1f));
  const Routine real = countAround(owner, waitRealTime(0.1f));
  // A wait already over still takes until the next frame, even with game time standing still.
  const Routine overdue = countAround(owner, wait(-0.5f));
  frames(1);
  EXPECT_FALSE(overdue.running());
  frames(30);
  EXPECT_FALSE(real.running());
  EXPECT_TRUE(game.running());
  EXPECT_EQ(owner.steps, 0);
  EXPECT_EQ(owner.updates, 31);
}

TEST_F(Routines, EndWithTheObjectOrTheComponentButNotWhenDisabled) {
  const Routine first = countAround(owner, wait(1));
  owner.setEnabled(false);
  EXPECT_TRUE(first.running());
  owner.object().hide();
  EXPECT_FALSE(first.running());
  EXPECT_FALSE(countAround(owner, wait(1)).running());
  owner.object().show();
  play("wait 2");
  // One count from the start of each of the two routines; neither came back after its wait.
  EXPECT_EQ(owner.number, 2);

  const Routine second = countAround(owner, wait(1));
  owner.removeComponent();
  EXPECT_FALSE(second.running());
}

Routine blink(Probe& probe) {
  co_await countAround(probe, wait(0.5f));
  probe.object().hide();
  probe.object().show();
  probe.add(10);
  co_await nextFrame();
  probe.add(100);
}

TEST_F(Routines, OneThatHidesItsOwnObjectGoesOnToItsNextWait) {
  blink(owner);
  play("wait 1");
  // Two counts and the 10. Hiding the object ends the routine only at its next wait, so the 100 is
  // never added.
  EXPECT_EQ(owner.number, 12);
}

TEST_F(Routines, ThoseDueTogetherResumeInTheOrderOfTheirWaits) {
  frames(1);
  heard();
  for (const char* word : {"one", "two", "three"}) owner.after(0.5f, [this, word] { owner.note(word); });
  // First after 0.25 seconds, then every 0.5: at 0.25, 0.75 and 1.25, three times within 1.3.
  owner.callLater("count", 0.25f, 0.5f);
  play("wait 1.3");
  EXPECT_THAT(heard(), ElementsAre("A one", "A two", "A three"));
  EXPECT_EQ(owner.number, 3);
}

using Steps = ProbeTest;

TEST_F(Steps, ComeFiftyASecondWhateverTheFrameRate) {
  // Two seconds at fifty steps a second are 100, whether frames are rarer than steps or more
  // frequent.
  for (const int framesPerSecond : {24, 60, 144}) {
    restart({}, framesPerSecond);
    play("scene empty");
    place("{name: A, Probe: {}}");
    play("wait 2");
    EXPECT_NEAR(probe("A").steps, 100, 1) << framesPerSecond;
  }
}

}  // namespace
}  // namespace shabgard

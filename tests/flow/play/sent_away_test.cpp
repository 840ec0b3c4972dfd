// A player who turns from the game finds it paused, as if he had pressed the pause button himself.

#include "flow/play/pause.h"
#include "platform/clock/game_time.h"
#include "platform/input/input.h"
#include "support/game_test.h"

namespace shabgard {
namespace {

class SentAway : public GameTest {
 protected:
  void turnAway() {
    input().push({.kind = InputEvent::Kind::SentAway});
    frames(1);
  }
  static bool paused() { return find<backbtn>()->bpanel->active(); }
};

TEST_F(SentAway, TheGamePausesAndWaitsForThePlayer) {
  play("scene level-ui\nset backbtn.surv \"t\"\nwait 0.5");
  turnAway();
  EXPECT_TRUE(paused());
  EXPECT_EQ(gameTime().scale, 0);

  // Turning away again, or for longer, changes nothing: only the player resumes.
  turnAway();
  turnAway();
  play("wait 2");
  EXPECT_TRUE(paused());
  EXPECT_EQ(gameTime().scale, 0);
  play("tap Resume");
  EXPECT_FALSE(paused());
  EXPECT_EQ(gameTime().scale, 1);
}

TEST_F(SentAway, AStoryLevelShowsItsPausePanel) {
  play("scene level-ui\nwait 0.5");
  turnAway();
  EXPECT_TRUE(paused());
  play("key back\nwait 0.1");
  EXPECT_TRUE(paused()) << "the back key waits for the resume button, as after the pause button";
}

}  // namespace
}  // namespace shabgard

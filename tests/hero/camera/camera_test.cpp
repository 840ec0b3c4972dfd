/*
 * Checks that zooms, shakes and switches that overlap leave the camera in the state that the last
 * call asks for, or back where it began.
 */
#include "platform/render/camera.h"
#include "hero/camera/camera_script.h"
#include "hero/hero_test.h"

namespace shabgard {
namespace {

using HeroCamera = HeroTest;

TEST_F(HeroCamera, OverlappingZoomsEndWhereTheyBegan) {
  const FollowCamera& camera = *find<FollowCamera>();
  const float usual = camera.distance;
  // An entry may hold two commands, since it is pasted into a script; the crouch needs its way out
  // as well.
  const char* const zooms[] = {"doublejump", "crouchcam\ncall camerascript.crouchoutcam", "zoomerback -5",
                               "jumphighy"};
  for (const char* first : zooms) {
    for (const char* second : zooms) {
      for (const float gap : {0.5f, 1.9f, 3.5f}) {
        play(concat("call camerascript.", first, "\nwait ", gap, "\ncall camerascript.", second));
        // A third zoom starts while the others may still run, and the wait lets them all end.
        play("wait 0.2\ncall camerascript.doublejump\nwait 4.5");
        // Stops at the first failure, as later pairs would start from a wrong distance.
        ASSERT_EQ(camera.distance, usual) << first << ", " << second << " after " << gap;
      }
    }
  }
  play("call camerascript.doublejump\ncall camerascript.doublejump");
  EXPECT_EQ(camera.distance, usual + 3);
}

TEST_F(HeroCamera, ANewShakeReplacesTheRunningOne) {
  play("call camerascript.shakeCamera 1 5\ncall camerascript.shakeCamera 4 0.3\nwait 0.2");
  EXPECT_EQ(find<FollowCamera>()->noise, 4);
  play("wait 0.2");
  // The first shake had 5 seconds to run, but it does not resume when the second ends after 0.3.
  EXPECT_EQ(find<FollowCamera>()->noise, 0);
}

TEST_F(HeroCamera, TheSwitchHandsShakesToTheCameraThatFollows) {
  play("scene obstacles\ncall camswitcher.switchtocam1\nwait 2");
  EXPECT_EQ(camerascript::Instance->object().name(), "WideCamera");
  EXPECT_GT(mainCamera()->distance, 40);
  play("call camswitcher.switchtocam2\nwait 3");
  EXPECT_NEAR(mainCamera()->eye().x, 30, 0.5);
  // The second switch comes at once after the first, and the later one must win.
  play("call camswitcher.switchtocam1\ncall camswitcher.switchtocam0\nwait 3");
  EXPECT_EQ(camerascript::Instance->object().name(), "Follow");
  EXPECT_NEAR(mainCamera()->eye().x, 4, 0.5);
}

}  // namespace
}  // namespace shabgard

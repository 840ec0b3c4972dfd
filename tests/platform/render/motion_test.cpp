/*
 * Runs cameras and particles through counted frames, at 60 to the second, and checks where they
 * are afterwards. The camera tests share one target, one camera and one follower, which has
 * already cut to its target when a test begins.
 */
#include "platform/clock/game_time.h"
#include "platform/content/files.h"
#include "platform/render/camera.h"
#include "platform/render/particles.h"
#include "support/game_test.h"

namespace shabgard {
namespace {

class Cameras : public EmptySceneTest {
 protected:
  // The members below have placed their objects by the time this body runs.
  Cameras() {
    follow.target = target;
    frames(1);
  }

  Object& target = place("{at: [100, 0]}");
  Camera& camera = *place("Camera: {}").get<Camera>();
  FollowCamera& follow =
      *place("FollowCamera: {priority: 1, offset: [0, 7], deadZone: [0, 0.25]}").get<FollowCamera>();
};

TEST_F(Cameras, CutsToATargetAndThenFollowsItBeyondTheDeadZone) {
  EXPECT_EQ(camera.eye(), (Vec2{100, 7}));
  EXPECT_NEAR(visibleWorld().size().y, 32, 0.01);
  // The eye would go to (105, 12). The dead zone has no width, so x arrives in full, but it has
  // height, and y stops at 10.
  target.moveBy({5, 5});
  frames(1);
  EXPECT_LT(camera.eye().x, 101);
  frames(120);
  EXPECT_NEAR(camera.eye().x, 105, 0.01);
  EXPECT_NEAR(camera.eye().y, 10, 0.01);

  target.setPosition({-300, 0});
  frames(1);
  EXPECT_EQ(camera.eye(), (Vec2{-300, 7}));
}

TEST_F(Cameras, GlidesToTheHighestPriority) {
  place("{at: [140, 7], FollowCamera: {priority: 2, distance: 60}}");
  frames(10);
  EXPECT_GT(camera.eye().x, 100);
  EXPECT_LT(camera.eye().x, 120);
  frames(240);
  EXPECT_NEAR(camera.eye().x, 140, 0.01);
  EXPECT_NEAR(visibleWorld().size().y, 64, 0.01);
}

TEST_F(Cameras, NoiseShakesTheViewAndNotTheObject) {
  follow.noise = 5;
  frames(2);
  EXPECT_EQ(camera.object().position(), (Vec2{100, 7}));
  EXPECT_NE(camera.eye(), (Vec2{100, 7}));
}

using Effects = EmptySceneTest;

TEST_F(Effects, ParticlesKeepGameTime) {
  // After 35 frames, 0.58 seconds, the burst of 5 and 5 more at ten a second make 10. The last
  // particle is gone by duration plus life, 3 seconds; 35 + 160 frames are 3.25.
  Particles& particles = *place("Particles: {burst: 5, rate: 10, duration: 1, life: 2}").get<Particles>();
  frames(35);
  EXPECT_EQ(particles.count(), 10);
  gameTime().scale = 0;
  frames(200);
  EXPECT_EQ(particles.count(), 10);
  gameTime().scale = 1;
  frames(160);
  EXPECT_EQ(particles.count(), 0);
}

TEST_F(Effects, NoneIsRemovedWhileItsParticlesAreInTheAir) {
  for (const std::string& name : listContent("templates/effects", ".yaml")) {
    const Ref<Object> effect = Template::named("effects/" + name).spawn();
    if (const Lifetime* lifetime = effect->get<Lifetime>()) {
      const float seconds = lifetime->seconds;
      for (const Particles* particles : effect->allInChildren<Particles>()) {
        // The last particle may start at the end of the duration and live the longest life.
        EXPECT_LE(particles->duration + particles->life.most, seconds + 0.01f) << name;
      }
      frames(static_cast<int>(seconds * 60) + 3);
      EXPECT_FALSE(effect) << name;
    }
  }
}

}  // namespace
}  // namespace shabgard

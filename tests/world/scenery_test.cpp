/*
 * Tests scenery and small behaviours in an otherwise empty scene. Objects are placed from short
 * text descriptions, frames or script commands move time on, and the results are read from the
 * objects, their components or the preferences. Several tests first run a frame or two so that
 * components can start before the change under test is made.
 */
#include <set>

#include "platform/audio/sound.h"
#include "platform/core/strings.h"
#include "platform/render/light.h"
#include "platform/render/particles.h"
#include "support/game_test.h"
#include "world/behaviours/lifetime.h"
#include "world/scenery/random_sky.h"

namespace shabgard {
namespace {

using Scenery = EmptySceneTest;
using Behaviours = EmptySceneTest;

// The camera moves by (10, 10). A tagged layer shifts by its z times that in x and half as much in
// y: z 0.8 gives (8, 4), z -0.5 gives (-5, -2.5). B is second in its list, and its -3 matches -10
// * 0.1 * (1 * 2 + 1).
TEST_F(Scenery, LayersSlideAgainstTheCamera) {
  Object& camera = place("Camera: {}");
  const Object& far = place("{tag: BackGround, z: 0.8, Parallax_System: {smoothing: 1000}}");
  const Object& near = place("{tag: ForeGround, z: -0.5}");
  const Object& listed = place("{z: 1, Parallaxing: {backgrounds: [.], smoothing: 30}}");
  const Object& second = *place(R"({children: [{name: A}, {name: B}], BackgroundParallax:
      {backgrounds: [A, B], parallaxScale: 0.1, parallaxReductionFactor: 2, smoothing: 1000}})")
                              .child("B");
  frames(2);
  camera.setPosition({10, 10});
  frames(2);
  EXPECT_EQ(far.position(), (Vec2{8, 4}));
  EXPECT_EQ(near.position(), (Vec2{-5, -2.5f}));
  EXPECT_LT(distance(listed.position(), {5, 0}), 0.01);
  EXPECT_LT(distance(second.position(), {-3, 0}), 0.01);
}

TEST_F(Scenery, ARandomSkyBringsItsLightAndWeather) {
  for (const std::string type : {"randomSprite", "random_sprite_2"}) {
    Object& sky =
        place(concat(R"({Sprite: {}, Light: {}, children: [{repeat: 3, name: Weather$(i)}], )", type,
                     R"(: {Object: ., light1: ., particle: Weather*, lightoner: t, camp: t,
                                     spriteRAND: {repeat: 8, each: level/puzzles/digit$(i)}}})"));
    frames(1);
    randomSprite& picker = *sky.get<randomSprite>();
    // Indexed by the picked sky, 0 to 7, and gives which of the three weather objects must then be
    // showing.
    constexpr int kCampWeather[] = {2, 2, 0, 0, 0, 0, 1, 1};
    std::set<int> seen;
    // Draws until all eight skies have come up, with no limit on tries, so it relies on the picker
    // reaching every one.
    while (seen.size() < 8) {
      // Hiding the weather and setting the light to 5 clears the last draw's effects, so the
      // checks below see only what this draw did.
      for (const auto& weather : picker.particle) weather->hide();
      picker.light1->intensity = 5;
      picker.havachng();
      seen.insert(picker.a);
      EXPECT_TRUE(picker.particle[kCampWeather[picker.a]]->active()) << picker.a;
      // The first type dims the light to 1 or less for every sky, the second only for sky 0.
      EXPECT_EQ(picker.light1->intensity <= 1, type == "randomSprite" || picker.a == 0) << picker.a;
    }
  }
}

// A roof of rock over columns 4 to 7, one row above the street; the start is in column 0.
TEST_F(Scenery, WeatherIsNotDrawnUnderRock) {
  const Object& level = place(
      R"({children: [{name: Ground, Terrain: {cell: 4, map: "....####....\n@...........\n############"}},
                                              {name: Rain, Particles: {}, Shelter: {ground: Ground}}]})");
  const auto& rain = *level.child("Rain")->get<Particles>();
  frames(1);
  // Stops the test here if the first frame has not set the function, since the lines below call
  // it.
  ASSERT_TRUE(rain.hiddenAt);
  EXPECT_TRUE(rain.hiddenAt({18, 2}));    // under the roof
  EXPECT_FALSE(rain.hiddenAt({38, 2}));   // in the open street
  EXPECT_FALSE(rain.hiddenAt({18, 10}));  // above the roof
  EXPECT_FALSE(rain.hiddenAt({-40, 2}));  // beyond the map
}

TEST_F(Scenery, MusicFollowsItsSettingAndFades) {
  const Sound& music =
      *place("{Sound: {volume: 0.6}, SoundManager: {Sound: ., a: t, down: 0.3, totalTime: 0.5}}")
           .get<Sound>();
  // One call takes 0.01 off the volume, from 0.6 to 0.59.
  play("wait 0.1\ncall SoundManager.lower_down_voice");
  EXPECT_NEAR(music.volume, 0.59, 0.001);
  play("pref string MUSIC \"F\"\nwait 0.1");
  EXPECT_EQ(music.volume, 0);
  play("pref string MUSIC \"T\"\nwait 0.1");
  // Turning music back on restores the full 0.6 it was placed with, not the faded 0.59.
  EXPECT_EQ(music.volume, 0.6f);
  play("call SoundManager.pitchchange 0.5\nwait 5\nexpect SoundManager.totalTime == 8000");
  EXPECT_EQ(music.pitch, 0.5f);
}

TEST_F(Behaviours, ADelayedEventRepeatsEveryFrameUntilItIsHidden) {
  Object& timer =
      place("{PREFS_SAVER: {model: m}, DoEvent: {sec: 1, thishappend: [PREFS_SAVER.addProggression 1]}}");
  play("pref int barmind 0\nwait 0.9");
  // Hiding restarts the delay: 0.9 s before and 0.9 s after add up to 1.8 s, yet nothing fires.
  // The next 0.6 s ends 0.5 s past the 1 s mark, which at 60 frames a second is about 30 events.
  timer.hide();
  timer.show();
  play(
      "wait 0.9\nexpect pref int barmind == 0\nwait 0.6\nexpect pref int barmind >= 28\nexpect pref int "
      "barmind <= 31");
}

TEST_F(Behaviours, WatchersFollowTheirObjects) {
  Object& top = place(R"(
    children: [{name: A}, {name: B}, {name: C, active: false}, {name: All, active: false}, {name: None, active: false}]
    ifactive: {a: A, b: B, c: C, thishappend: [show All]}
    ifdeactive: {a: A, b: B, c: C, thishappend: [show None]})");
  frames(2);
  // Both objects exist but are inactive, so this relies on findByName passing over inactive ones.
  EXPECT_FALSE(findByName("All") || findByName("None"));
  top.child("C")->show();
  frames(1);
  EXPECT_TRUE(findByName("All"));
  // One object is destroyed and two are hidden, so the watcher has to treat a destroyed object as
  // inactive too.
  top.child("A")->destroy();
  top.child("B")->hide();
  top.child("C")->hide();
  frames(2);
  EXPECT_TRUE(findByName("None"));
}

TEST_F(Behaviours, OnlyTheFirstKeeperOutlivesItsScene) {
  // The first is the loading screen, made with the first scene.
  ASSERT_TRUE(player::instance);
  EXPECT_EQ(player::instance.get(), findByName("Loading"));
  place("{name: Later, player: {}}");
  // The short wait lets the second keeper start before the scene changes and takes it away.
  play("wait 0.1\nscene empty");
  EXPECT_FALSE(findByName("Later"));
  EXPECT_TRUE(findByName("Loading"));
}

TEST_F(Behaviours, ASpinnerKeepsItsPaceOverSeveralTurns) {
  const Object& spinner = place("rotate_timer: {SECOND: 2}");
  play("wait 4.5");
  // At 2 s a turn, 4.5 s is 2.25 turns, which leaves 90 degrees. The margin of 10 degrees is about
  // 0.06 s of turning.
  EXPECT_NEAR(spinner.localAngle(), 90, 10);
}

}  // namespace
}  // namespace shabgard

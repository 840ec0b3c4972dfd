#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "keys/tags.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/lookup.h"
#include "support/game_test.h"

namespace shabgard {
namespace {

/// The fight's controls cover the lowest quarter of the screen; the floor under the hero stays above it.
constexpr float kControlsLine = 0.75f;
/// His feet stay at least this far below the top, so that most of him shows.
constexpr float kHighestFeet = 0.2f;

/// Where a point of the world is on the screen: 0 at its top edge, 1 at its bottom.
float shareFromTop(Vec2 point) {
  const Vec2 size = screen().size();
  return 1 - worldToScreen(size).point(point).y / size.y;
}

/// Every level and mode that the hero plays on foot.
std::vector<std::string> levelsOnFoot(const std::string& listed) {
  std::vector<std::string> names;
  std::istringstream lines(listed);
  for (std::string name; std::getline(lines, name);) {
    const bool mode = name == "horde" || name == "survival" || name == "fightclub" || name == "newmode";
    if (name.starts_with("lvl") || mode) names.push_back(name);
  }
  return names;
}

struct Framing {
  float before = 0, lowest = 0, highestFeet = 1, after = 0;
};

class LevelFraming : public GameTest {
 protected:
  /// Jumps twice from where the level starts him, and follows the floor that he left on the screen.
  Framing doubleJump(const std::string& scene) {
    play("scene " + scene + "\nwait 1.5");
    Object* hero = findByTag(tags::kHero);
    if (!hero) return {};
    // A blow in the air would throw him higher than any jump: the fight waits.
    for (Object* enemy : allByTag(tags::kEnemy)) enemy->setActive(false);
    Vec2 ground = hero->position();
    Framing seen;
    seen.before = seen.lowest = shareFromTop(ground);
    play("press Jump\nwait 0.35\npress Jump2");
    float lastHeight = ground.y;
    int stillFrames = 0;
    for (int frame = 0; frame < 4 * 60; ++frame) {
      frames(1);
      if (!(hero = findByTag(tags::kHero))) return seen;
      const Vec2 feet = hero->position();
      // The floor that counts is the one he left until he stands again, or the one below once he falls past
      // it.
      stillFrames = std::abs(feet.y - lastHeight) < 0.01f ? stillFrames + 1 : 0;
      lastHeight = feet.y;
      if (stillFrames >= 12 || feet.y < ground.y) ground = feet;
      seen.lowest = std::max(seen.lowest, shareFromTop({feet.x, ground.y}));
      seen.highestFeet = std::min(seen.highestFeet, shareFromTop(feet));
    }
    seen.after = shareFromTop(hero->position());
    return seen;
  }
};

TEST_F(LevelFraming, TheFloorStaysAboveTheControlsThroughADoubleJumpInEveryLevel) {
  const std::vector<std::string> scenes = levelsOnFoot(play("list scenes"));
  ASSERT_GT(scenes.size(), 40u);
  for (const std::string& scene : scenes) {
    const Framing seen = doubleJump(scene);
    std::printf("%-10s floor %.2f, lowest %.2f, feet highest %.2f, after landing %.2f\n", scene.c_str(),
                seen.before, seen.lowest, seen.highestFeet, seen.after);
    EXPECT_LT(seen.lowest, kControlsLine) << scene;
    EXPECT_LT(seen.after, kControlsLine) << scene;
    EXPECT_GT(seen.highestFeet, kHighestFeet) << scene;
  }
}

TEST_F(LevelFraming, FollowsHimUpOntoALedgeAndDownIntoAPit) {
  play("scene steps\nwait 1.5");
  const Object& hero = *findByTag(tags::kHero);
  const float start = hero.position().y;
  const float resting = shareFromTop(hero.position());
  play("stick 1 0\npress Jump\nwait 0.35\npress Jump2\nwait 1.5\nstick 0 0\nwait 1");
  ASSERT_GT(hero.position().y, start + 6) << "he is on the ledge";
  EXPECT_NEAR(shareFromTop(hero.position()), resting, 0.02) << "the view has climbed after him";

  play("stick 1 0\nwait 1.5");
  float lowest = 0;
  for (int frame = 0; frame < 3 * 60; ++frame, frames(1))
    lowest = std::max(lowest, shareFromTop(hero.position()));
  ASSERT_LT(hero.position().y, start - 10) << "he has dropped into the pit";
  EXPECT_LT(lowest, 0.85f) << "the view falls with him";
  play("stick 0 0\nwait 1");
  EXPECT_NEAR(shareFromTop(hero.position()), resting, 0.02);
}

}  // namespace
}  // namespace shabgard

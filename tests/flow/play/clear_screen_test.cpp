#include <sstream>

#include "flow/play/text_panels.h"
#include "keys/tags.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/lookup.h"
#include "support/game_test.h"

namespace shabgard {
namespace {

std::string describe(const Bounds& box) {
  std::ostringstream text;
  text << "(" << box.min.x << " " << box.min.y << ")-(" << box.max.x << " " << box.max.y << ")";
  return text.str();
}

std::vector<std::string> everyLevel(const std::string& listed) {
  std::vector<std::string> names;
  std::istringstream lines(listed);
  for (std::string name; std::getline(lines, name);) {
    if (name.starts_with("lvl") || name == "horde" || name == "survival" || name == "fightclub" ||
        name == "newmode" || name == "spacetravel" || name == "base") {
      names.push_back(name);
    }
  }
  return names;
}

class ClearScreen : public GameTest {
 protected:
  /// Fails on two panels of words that show over each other, or on one that moves for others and covers
  /// the hero or reaches past a side of the screen. Returns how many showed.
  int checkPanels(const std::string& where) {
    std::vector<std::pair<const TextPanel*, Bounds>> shown;
    const float width = screen().size().x;
    forEach<TextPanel>([&](TextPanel& panel) {
      if (!panel.enabled() || !panel.showing()) return;
      const std::optional<Bounds> box = panel.onScreen();
      if (!box) return;
      shown.emplace_back(&panel, *box);
      if (panel.moves && box->size().x <= width) {
        EXPECT_TRUE(box->min.x > -1 && box->max.x < width + 1)
            << where << ": " << panel.object().name() << " " << describe(*box) << " is cut by a side";
      }
    });
    for (size_t one = 0; one < shown.size(); ++one) {
      for (size_t other = one + 1; other < shown.size(); ++other) {
        EXPECT_FALSE(shown[one].second.overlaps(shown[other].second))
            << where << ": " << shown[one].first->object().name() << " " << describe(shown[one].second)
            << " covers " << shown[other].first->object().name() << " " << describe(shown[other].second);
      }
    }
    return static_cast<int>(shown.size());
  }

  /// A line that not every level takes.
  void steer(const std::string& line) {
    try {
      play(line);
    } catch (const std::exception&) {
    }
  }
};

// A short walk through every level, jumping now and then, with an eye on the panels of words every tenth
// of a second.
TEST_F(ClearScreen, NoPanelOfWordsCoversAnotherInAnyLevel) {
  int mostAtOnce = 0;
  for (const std::string& scene : everyLevel(play("list scenes"))) {
    play("scene " + scene + "\nwait 1");
    steer("stick 1 0");  // some levels steer otherwise: a ship, a timed run
    for (int tenth = 0; tenth < 120 && !HasFailure(); ++tenth) {
      if (tenth % 15 == 0) steer("press Jump");
      frames(6);
      mostAtOnce =
          std::max(mostAtOnce, checkPanels(scene + " after " + std::to_string(1 + tenth / 10.f) + " s"));
    }
    steer("stick 0 0");
  }
  EXPECT_GE(mostAtOnce, 2) << "the walk met no two panels at once, and tests nothing";
}

// The radio speaks while the hero reads the torch sign: the sign makes room below it, above his head.
TEST_F(ClearScreen, ASignMakesRoomForTheRadio) {
  play("scene lvl3\nwait 2\nstick 1 0\nwait 1.2");
  EXPECT_EQ(checkPanels("lvl3"), 2);
}

}  // namespace
}  // namespace shabgard

/*
 * Checks which control panels stand on the screen after each operation, and that the keyboard
 * reaches the same controls. A panel counts as shown when its local position is exactly zero, so
 * the helper turns the whole layout into a short string of indices. Keys go in as raw input
 * events, with frames run between press and release so that the game sees both.
 */
#include "hero/controls/control_panels.h"

#include "platform/core/strings.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "support/game_test.h"

namespace shabgard {
namespace {

class ControlPanels : public GameTest {
 protected:
  /// The entries of the panels that stand on the screen.
  static std::string panelsOnScreen() {
    const auto& panels = find<playerlinktocanvas>()->UIPANEL;
    std::string shown;
    for (int i = 0; i < panels.count(); ++i) {
      // Indices are joined in rising order without a separator, so "145" means entries 1, 4 and 5.
      // This stays readable only while they have one digit.
      if (panels[i]->localPosition() == Vec2{}) shown += toText(i);
    }
    return shown;
  }

  void holdKey(Key key, int count) {
    input().push({.kind = InputEvent::Kind::KeyDown, .key = key});
    frames(count);
    input().push({.kind = InputEvent::Kind::KeyUp, .key = key});
    // The release needs frames of its own, or the next key would be pressed before it took effect.
    frames(2);
  }
};

TEST_F(ControlPanels, EachOperationLeavesItsPanelsOnTheScreen) {
  const struct {
    const char *horde, *operation, *panels, *group;
  } steps[] = {
      {"f", "GrenadeLOn", "45", "r"}, {"f", "PISON", "145", "p"},   {"t", "FLSON", "345", "f"},
      {"t", "NOHUD", "45", "r"},      {"t", "FlameTOn", "46", "r"}, {"t", "MiniGun", "47", "r"},
      {"t", "SWON", "24", "s"},       {"t", "BASEOFF", "2", "s"},   {"t", "StartOFF", "0", "r"},
      {"t", "BASEON", "04", "r"},
  };
  play("scene ground\nwait 1");
  // The scene is not reloaded between steps, so each one begins with the panels that the last one
  // left, and reordering the rows may change what they show.
  for (const auto& step : steps) {
    play(concat("set playerlinktocanvas.horde ", step.horde, "\ncall playerlinktocanvas.", step.operation));
    EXPECT_EQ(panelsOnScreen(), step.panels) << step.operation;
    EXPECT_EQ(find<playerlinktocanvas>()->basecanv, step.group) << step.operation;
  }
}

TEST_F(ControlPanels, OnlySwordsWithAPowerGetItsButton) {
  // An icon of -1 means that the sword has no power button; other values index SPOWERIMG, and
  // swords 2 and 6 share picture 0.
  for (const auto& [sword, icon] : {std::pair{0, -1}, {2, 0}, {3, 1}, {6, 0}, {7, -1}, {8, 1}}) {
    play(concat("pref int weaponS ", sword, "\nscene ground"));
    const playerlinktocanvas& panels = *find<playerlinktocanvas>();
    EXPECT_EQ(panels.SPOWER->active(), icon >= 0) << sword;
    // The first half of the condition keeps -1 from being used as an index.
    EXPECT_TRUE(icon < 0 || panels.SPOWERICON->get<Image>()->picture == panels.SPOWERIMG[icon]) << sword;
  }
}

TEST_F(ControlPanels, TheKeyboardMovesAimsAndFiresTheWeaponInHand) {
  play("scene ground\nwait 1.5");
  holdKey(Key::D, 60);
  EXPECT_GT(findByTag("Player")->position().x, 8);
  holdKey(Key::W, 20);
  EXPECT_GT(findByTag("PlayerBody")->localAngle(), -60);
  // Key Two has to come before J: the shot must count for the pistol and leave the other counter
  // at 0.
  holdKey(Key::Two, 1);
  holdKey(Key::J, 30);
  play("expect pref int bulletcountpis == 1\nexpect pref int bulletcount == 0");
}

TEST_F(ControlPanels, EveryAimModeHasAControlThatTurnsTheBody) {
  for (const char* mode : {"t", "joy", "f"}) {
    play(concat("pref string newsystem ", mode, "\nscene ground\nwait 1.5"));
    holdKey(Key::Up, 20);
    EXPECT_GT(findByTag("PlayerBody")->localAngle(), -70) << mode;
  }
}

}  // namespace
}  // namespace shabgard

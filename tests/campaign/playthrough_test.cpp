// The whole campaign, played through the real controls. With CAMPAIGN_SHOTS set to a folder, the bot
// leaves screenshots there.

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <sstream>

#include "campaign/bot/player.h"
#include "drive/source_folders.h"
#include "platform/content/files.h"
#include "platform/core/strings.h"
#include "platform/scene/scenes.h"
#include "platform/store/preferences.h"

namespace shabgard {
namespace {

/// The shipped scenes "lvlN" and "lvlsideN".
std::vector<std::string> levelScenes() {
  // This runs while the tests are being registered, before any fixture exists, so it has to set
  // the folders before it lists them.
  setContentFolders(sourceContentFolders());
  std::vector<std::string> names;
  for (const std::string& path : listContent("scenes", ".yaml", Content::Shipped)) {
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, which keeps the whole path.
    const std::string name = path.substr(path.rfind('/') + 1);
    if (name.starts_with("lvl")) names.push_back(name);
  }
  return names;
}

std::string shotFolder() {
  const char* folder = std::getenv("CAMPAIGN_SHOTS");
  return folder ? folder : "";
}

class Level : public testing::TestWithParam<std::string> {
 protected:
  std::ostringstream printed;
  // The order of these members matters: the driver is given the stream and the player the driver,
  // so each must be built before its user and destroyed after it.
  Driver driver{driverOptions(), 60, printed};
  bot::Player player{driver, shotFolder()};
};

TEST_P(Level, IsPlayedFromItsStartToItsExit) {
  const std::string& name = GetParam();
  driver.execute("pref string difficulty \"-\"");
  driver.execute("scene " + name);
  player.finishLevel(name);

  // The part after "lvl" makes the key, so "lvlside2" looks up "side2".
  EXPECT_EQ(prefs().get(StringKey("level", name.substr(3))), "unlocked");
  EXPECT_NE(scenes().currentName(), name);
  std::cout << printed.str() << name << " took " << player.secondsPlayed() << " s and " << player.harmTaken()
            << " health, and led to " << scenes().currentName() << "\n";
}

// The scene's name becomes the test's name, where GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Campaign, Level, testing::ValuesIn(levelScenes()),
                         [](const auto& level) { return level.param; });

}  // namespace
}  // namespace shabgard

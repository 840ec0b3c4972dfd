// The whole story, played by its exits alone: from the first level, through the camp's stages and the level
// packs' passes, to an ending. Only where the story itself sends the player to the map does the test choose the
// next level there, as a player would.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "campaign/bot/player.h"
#include "drive/source_folders.h"
#include "platform/clock/game_time.h"
#include "platform/clock/random.h"
#include "platform/core/strings.h"
#include "platform/scene/scenes.h"

namespace shabgard {
namespace {

/// The level that a player starts from the map when a level leads back to it.
const std::string kAfterTheMap[][2] = {{"lvl45", "lvl46"}};

TEST(Story, LeadsFromTheFirstLevelToAnEnding) {
  std::ostringstream printed;
  Driver driver{driverOptions(), 60, printed};
  bot::Player player{driver, ""};
  driver.execute("pref string difficulty \"-\"");
  driver.execute("scene lvl1");
  // Where a level played alone (a new driver, then `scene NAME`) stands in the physics steps' cycle, 50 steps
  // a second in 60 frames, when the bot starts it.
  const double aloneLeftover = gameTime().stepLeftover();

  std::string road;
  for (std::string left; scenes().currentName() != "ending" && std::ranges::count(road, ' ') < 80;) {
    const std::string name = scenes().currentName();
    if (name == "menu") {
      const auto next = std::ranges::find_if(kAfterTheMap, [&](const auto& row) { return row[0] == left; });
      ASSERT_TRUE(next != std::end(kAfterTheMap)) << concat("after ", left, " the story stops at the menu");
      driver.execute(concat("scene ", (*next)[1]));
      continue;
    }
    ASSERT_NE(name, "buy") << concat(left, " leads to the shop: its pack's pass was not fetched");
    road += " " + name;
    // Each level is played on the stream and at the point of the steps' cycle that it starts with when played
    // alone, so that a change to one level's map cannot move the bot's luck in every level after it.
    static_cast<Random&>(GameRandom::current()) = Random(driverOptions().seed);
    gameTime().setStepLeftover(aloneLeftover);
    player.finishLevel(name);
    left = name;
    driver.frames(1);  // with the bot's release, the two frames that the scene command gives a level
  }
  EXPECT_EQ(scenes().currentName(), "ending") << concat("the road so far:", road);
}

}  // namespace
}  // namespace shabgard

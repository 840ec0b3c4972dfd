#include "flow/campaign/level_choice.h"
#include "flow/campaign/level_map.h"
#include "flow/settings/codes.h"
#include "flow/settings/difficulty.h"
#include "platform/core/strings.h"
#include "platform/ui/image.h"
#include "progression/keys.h"
#include "support/game_test.h"

namespace shabgard {

namespace {

using CampaignTest = GameTest;

TEST_F(CampaignTest, ContinueLeadsToTheLastLevelOrItsCampStage) {
  constexpr int kUntouched = -1;
  const struct {
    const char* key;
    const char* scene;
    int stage;
  } cases[] = {{"level1", "lvl1", kUntouched},
               {"level53", "lvl53", kUntouched},
               {"levelside4", "lvlside4", kUntouched},
               {"level2", "base", 0},
               {"level40", "base", 7},
               {"level54", "", kUntouched}};
  for (const auto& [key, scene, stage] : cases) {
    prefs().set(keys::campStage, kUntouched);
    prefs().set(keys::lastLevel, key);
    play("scene menu");
    EXPECT_EQ(find<continue_level>()->levelload, scene) << key;
    EXPECT_EQ(prefs().get(keys::campStage), stage) << key;
  }
  play("tap Continue\nwait 0.1\nexpect scene == \"menu\"");
}

TEST_F(CampaignTest, TheMapOpensAndMarksThePlacesOfItsLevels) {
  for (const char* key : {"level2", "level18", "levelside1", "levelside4", "level39", "level53"}) {
    prefs().setFlag(keys::levelUnlocked(key));
  }
  prefs().setFlag(keys::levelPack(3));
  prefs().set(keys::hardFinish(1), "veryhard");
  prefs().set(keys::sideHardFinish(5), "X");
  play("scene menu\ntap OpenMap");

  const levelmanager& map = *find<levelmanager>();
  ASSERT_EQ(map.level.count(), 57);
  ASSERT_EQ(map.lvlbuy.count(), 10);
  std::vector<int> open;
  for (int lock = 0; lock < map.level.count(); ++lock) {
    if (!map.level[lock]->activeSelf()) open.push_back(lock + 1);
  }
  EXPECT_EQ(open, (std::vector{1, 21, 33, 41, 44, 57}));  // Side mission 4 has its place after camp 40.
  for (int i = 0; i < map.lvlbuy.count(); ++i) EXPECT_EQ(map.lvlbuy[i]->activeSelf(), i / 2 != 2) << i;
  EXPECT_EQ(map.veryhard[0]->get<Image>()->color, Color::bytes(255, 255, 0));
  EXPECT_EQ(map.veryhard[42]->get<Image>()->color, Color::bytes(255, 0, 0));
}

TEST_F(CampaignTest, AHardFinishMarkOnlyEverRises) {
  const struct {
    const char* difficulty;
    const char* before;
    const char* after;
  } cases[] = {
      {"--", "", ""}, {"----", "", ""}, {"---", "", "veryhard"}, {"---", "X", "X"}, {"X", "veryhard", "X"}};
  play("scene level-ui");
  for (const auto& [difficulty, before, after] : cases) {
    prefs().set(keys::difficulty, difficulty);
    prefs().set(keys::hardFinish(3), before);
    find<Difficulty>()->veryhardtick();
    EXPECT_EQ(prefs().get(keys::hardFinish(3)), after) << difficulty;
  }
}

}  // namespace

}  // namespace shabgard

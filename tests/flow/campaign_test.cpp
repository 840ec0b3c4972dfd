#include "flow/campaign/level_choice.h"
#include "flow/campaign/level_map.h"
#include "flow/settings/difficulty.h"
#include "keys/codes.h"
#include "keys/progression.h"
#include "platform/content/table.h"
#include "platform/core/strings.h"
#include "platform/scene/lookup.h"
#include "platform/store/preferences.h"
#include "platform/ui/image.h"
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
  ASSERT_EQ(map.level.count(), 56);
  ASSERT_EQ(map.lvlbuy.count(), 10);
  std::vector<int> open;
  for (int lock = 0; lock < map.level.count(); ++lock) {
    if (!map.level[lock]->activeSelf()) open.push_back(lock + 1);
  }
  EXPECT_EQ(open, (std::vector{1, 21, 33, 41, 56}));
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

/// A place of the level map: a level, or the camp at one of its stages.
struct MapPlace {
  std::string kind;
  std::string mark;
  int stage = 0;

  static MapPlace fromContent(const Node& row) {
    return {row.required("kind").as<std::string>(), row.required("mark").as<std::string>(),
            row["stage"].valueOr(0)};
  }
};

// The rewards for a story finished on the hardest settings read these marks, and the map shows them.
TEST_F(CampaignTest, TheEndOfEveryPlaceOnTheMapMarksItsHardFinish) {
  for (const MapPlace& place : table<MapPlace>("flow/level-map")) {
    SCOPED_TRACE(place.mark);
    restart();
    const bool camp = place.kind == "camp";
    play(concat("pref string difficulty \"---\"\npref int baselvl ", place.stage, "\nscene ",
                camp ? "base" : place.mark, "\nwait 1.5"));
    Object* end = nullptr;
    for (const char* name : {"Exit", "Gate", "Dock"}) end = end ? end : findByName(name);
    Object* hero = findByTag("Player");
    ASSERT_TRUE(end && hero);
    hero->setPosition(end->position());
    play("wait 0.5");
    EXPECT_EQ(prefs().get(StringKey{place.mark}), "veryhard");
  }
}

}  // namespace

}  // namespace shabgard

#include "figures/map_figures.h"

#include <gtest/gtest.h>

#include "drive/source_folders.h"
#include "platform/content/files.h"

namespace shabgard {
namespace {

// Two strips: a floor with a ledge and a slope over it, spikes, and a tower whose top touches the
// drawing's edge. Enemies stand in the map, in a list and among the children; a crate is none.
constexpr const char* kLevel = R"(
use: levels/frame
with:
  setting: forest
  legend:
    s: enemies/swordsman
    g: [enemies/archer, {use: enemies/shield-bearer, with: {health: 50}}, enemies/crate]
    c: {use: enemies/crate, with: {loot: enemies/swordsman}}
  map: |
    .....#
    .==..#
    ..s.g#
    #/#^##
    ######
    ~~~
    s.c
    ###
    ###
children:
  - {use: level/tripwire, children: [{use: enemies/sniper}]}
)";

TEST(MapFigures, CountFloorsWithAirAboveAndTheEnemiesPlaced) {
  const MapFigures figures = measureLevel("lvl0", parseYaml(kLevel, "lvl0"));
  EXPECT_EQ(figures.setting, "forest");
  EXPECT_TRUE(figures.action);
  EXPECT_EQ(figures.columns, 9);
  // Floors on row 1 in columns 0, 1, 2, 4 and 6 to 8, and the two ledges on row 3; spikes and the
  // tower's top are no floors.
  EXPECT_FLOAT_EQ(figures.surfacesPerColumn, 9.0f / 9);
  EXPECT_EQ(figures.rise, 2);
  EXPECT_EQ(figures.enemies, 2 + 2 + 1);
}

TEST(MapFigures, LeaveStealthAndTimedLevelsOutOfTheThresholds) {
  std::vector<MapFigures> levels = {
      {"lvl1", "", true, 10, 2.0f, 14, 20},
      {"lvl2", "", true, 10, 1.6f, 3, 18},
      {"lvl3", "", false, 10, 0.5f, 0, 0},
  };
  CampaignFigures campaign = summarise(levels);
  EXPECT_EQ(campaign.levels, 2);
  EXPECT_FLOAT_EQ(campaign.medianSurfaces, 1.8f);
  EXPECT_EQ(campaign.leastSurfacesLevel, "lvl2");
  EXPECT_EQ(campaign.risingLevels, 1);
  EXPECT_TRUE(campaign.meetsThresholds());

  levels[1].surfacesPerColumn = 1.2f;
  EXPECT_FALSE(summarise(levels).meetsThresholds());
}

TEST(MapFigures, TheShippedLevelsMeetTheThresholds) {
  setContentFolders(sourceContentFolders());
  const CampaignFigures campaign = summarise(measureShippedLevels());
  EXPECT_TRUE(campaign.meetsThresholds()) << campaign.summary();
}

}  // namespace
}  // namespace shabgard

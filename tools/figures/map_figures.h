#pragma once

#include <string>
#include <vector>

#include "platform/content/node.h"

namespace shabgard {

/// The shape of a level, read from its scene file: its drawn map, its legend and its children.
struct MapFigures {
  std::string name;     ///< "lvl5"
  std::string setting;  ///< "desert_town"
  bool action = true;   ///< False for a stealth mission and a timed run, which the thresholds leave out.
  int columns = 0;
  /// Cells of rock, slope or ledge with open air above them, per column. Air above the drawing's top edge
  /// does not count: a floor drawn there is the top of a wall.
  float surfacesPerColumn = 0;
  int rise = 0;     ///< Rows between the lowest and the highest of those floors.
  int enemies = 0;  ///< Placed in the map and among the scene's children; a boss counts too.
};

/// What every action level of the campaign must reach.
struct MapThresholds {
  static constexpr float kMedianSurfaces = 1.7f;
  static constexpr float kLeastSurfaces = 1.3f;
  static constexpr int kRise = 12;  ///< Half of the levels rise this many rows or more.
  static constexpr int kMedianEnemies = 18;
};

/// The figures of one scene, parsed from its YAML.
MapFigures measureLevel(std::string name, const Node& scene);

/// The figures of all action levels together, and whether they meet the thresholds.
struct CampaignFigures {
  float medianSurfaces = 0;
  float leastSurfaces = 0;
  std::string leastSurfacesLevel;
  int risingLevels = 0;  ///< Of `levels`, those that rise `MapThresholds::kRise` rows or more.
  int levels = 0;
  float medianEnemies = 0;

  bool meetsThresholds() const;
  /// One line for each figure, with its threshold and whether it holds.
  std::string summary() const;
};

CampaignFigures summarise(const std::vector<MapFigures>& levels);

/// The campaign and side levels among the shipped scenes but the flights, in the campaign's numbering.
std::vector<MapFigures> measureShippedLevels();

}  // namespace shabgard

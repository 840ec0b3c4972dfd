/*
 * Measures how much standing room, height and opposition a level offers, and judges the action
 * levels together against fixed thresholds. measureShippedLevels loads the scenes and hands each
 * one with a map to measureLevel, which walks the drawn cells once for floors and marks, then adds
 * up enemies from the legend and the children. summarise reduces the resulting list to medians, a
 * minimum and a count. The list may include levels that aren't action levels, since summarise
 * leaves them out itself.
 */
#include "figures/map_figures.h"

#include <algorithm>
#include <iomanip>
#include <map>
#include <sstream>

#include "platform/content/files.h"
#include "platform/content/reading.h"
#include "platform/physics/terrain.h"
#include "platform/scene/character_map.h"

namespace shabgard {
namespace {

bool solid(char mark) {
  return mark == Terrain::kSolid || mark == Terrain::kLedge || mark == Terrain::kRising ||
         mark == Terrain::kFalling;
}

/// Neither ground nor spikes nor an unseen wall that stops the hero.
bool openAir(char mark) { return !solid(mark) && mark != '^' && mark != '|'; }

/// Templates below enemies/ that are no fighters: their parts, shots and effects, and the supply crate.
bool isEnemy(const std::string& templateName) {
  // The exclusions below are prefixes too, so a name that merely begins with "enemies/crate" is
  // left out as well.
  if (!templateName.starts_with("enemies/")) return false;
  for (const char* other : {"enemies/parts/", "enemies/shots/", "enemies/effects/", "enemies/crate"}) {
    if (templateName.starts_with(other)) return false;
  }
  return true;
}

/// The enemies that a legend entry or a child places. A bare name counts where a template may stand:
/// as the entry itself, as an item of a list, and after `use`.
int enemiesIn(const Node& node, bool bareNameCounts = true) {
  if (node.isText()) return bareNameCounts && isEnemy(node.text()) ? 1 : 0;
  int count = 0;
  if (node.isList()) {
    for (const Node& item : node.items()) count += enemiesIn(item);
  } else if (node.isMap()) {
    for (const auto& [key, value] : node.entries()) count += enemiesIn(value, key == "use");
  }
  return count;
}

/// Whether `use: TEMPLATE` stands anywhere in the node.
bool uses(const Node& node, std::string_view templateName) {
  // A bare name in a list doesn't match, unlike in enemiesIn: the recursion returns false for
  // text.
  if (node.isList()) return std::ranges::any_of(node.items(), [&](const Node& item) { return uses(item, templateName); });
  if (!node.isMap()) return false;
  return std::ranges::any_of(node.entries(), [&](const auto& entry) {
    return (entry.first == "use" && entry.second.isText() && entry.second.text() == templateName) ||
           uses(entry.second, templateName);
  });
}

template <class T>
float median(std::vector<T> values) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  const std::size_t half = values.size() / 2;
  return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2.0f;
}

/// "lvl12" after "lvl9", side levels after the campaign's.
std::pair<int, int> campaignOrder(const std::string& name) {
  const bool side = name.starts_with("lvlside");
  const std::string number = name.substr(side ? 7 : 3);
  return {side, number.empty() ? 0 : std::stoi(number)};
}

}  // namespace

MapFigures measureLevel(std::string name, const Node& scene) {
  const Node& with = scene["with"];
  MapFigures figures;
  figures.name = std::move(name);
  figures.setting = with["setting"].valueOr<std::string>("desert_town");
  figures.action = with["stealth"].valueOr<std::string>("f") != "t" && !uses(scene, "level/run-clock");

  const CharacterMap map = CharacterMap::fromContent(with["map"]);
  figures.columns = map.columns();
  // The starting values lie outside the map, so the first floor found replaces both.
  int surfaces = 0, lowest = map.rows(), highest = -1;
  std::map<char, int> marks;
  for (int column = 0; column < map.columns(); ++column) {
    for (int row = 0; row < map.rows(); ++row) {
      // Counted before the `continue` below, so marks in the top row and in the air are included.
      ++marks[map.at(column, row)];
      // Row numbers grow upwards. The top row is ruled out first, which keeps the look at row + 1
      // inside the map.
      if (row + 1 >= map.rows() || !solid(map.at(column, row)) || !openAir(map.at(column, row + 1))) continue;
      ++surfaces;
      lowest = std::min(lowest, row);
      highest = std::max(highest, row);
    }
  }
  // The cast prevents whole-number division: 30 surfaces over 20 columns give 1.5. A map without
  // columns keeps 0.
  if (figures.columns) figures.surfacesPerColumn = static_cast<float>(surfaces) / figures.columns;
  // Floors at rows 3 and 15 give a rise of 12. With no floor, highest is still below lowest and
  // the rise is 0.
  figures.rise = highest >= lowest ? highest - lowest : 0;

  for (const auto& [mark, entry] : with["legend"].entries()) {
    // An entry counts once for each time its mark is drawn: 3 marks whose entry places 2 enemies
    // add 6. Entries not drawn add nothing.
    if (mark.size() == 1 && marks.contains(mark[0])) figures.enemies += marks[mark[0]] * enemiesIn(entry);
  }
  figures.enemies += enemiesIn(scene["children"]);
  return figures;
}

// Doubling the risers avoids rounding: 3 of 7 fails as 6 < 7, whereas 7 / 2 would round to 3 and
// pass. With no levels that test holds, but the medians of 0 fail.
bool CampaignFigures::meetsThresholds() const {
  return medianSurfaces >= MapThresholds::kMedianSurfaces && leastSurfaces >= MapThresholds::kLeastSurfaces &&
         2 * risingLevels >= levels && medianEnemies >= MapThresholds::kMedianEnemies;
}

std::string CampaignFigures::summary() const {
  // Verdicts use the unrounded figures, so a median of 1.699 prints as 1.70 and is still "short".
  // These comparisons must stay in step with meetsThresholds.
  const auto verdict = [](bool holds) { return holds ? "holds" : "short"; };
  std::ostringstream out;
  out << std::fixed << std::setprecision(2) << levels << " action levels\n"
      << "surfaces per column: median " << medianSurfaces << " (at least " << MapThresholds::kMedianSurfaces
      << ": " << verdict(medianSurfaces >= MapThresholds::kMedianSurfaces) << "), lowest " << leastSurfaces
      << " in " << leastSurfacesLevel << " (at least " << MapThresholds::kLeastSurfaces << ": "
      << verdict(leastSurfaces >= MapThresholds::kLeastSurfaces) << ")\n"
      << "rising " << MapThresholds::kRise << " rows or more: " << risingLevels << " of " << levels
      << " (at least half: " << verdict(2 * risingLevels >= levels) << ")\n"
      << std::setprecision(1) << "enemies placed: median " << medianEnemies << " (at least "
      << MapThresholds::kMedianEnemies << ": " << verdict(medianEnemies >= MapThresholds::kMedianEnemies)
      << ")\n";
  return out.str();
}

CampaignFigures summarise(const std::vector<MapFigures>& levels) {
  CampaignFigures result;
  std::vector<float> surfaces;
  std::vector<int> enemies;
  for (const MapFigures& level : levels) {
    if (!level.action) continue;
    ++result.levels;
    surfaces.push_back(level.surfacesPerColumn);
    enemies.push_back(level.enemies);
    if (level.rise >= MapThresholds::kRise) ++result.risingLevels;
    // An empty name means no level has been taken yet, so the initial 0 is never mistaken for a
    // minimum. On a tie the earlier level stays.
    if (result.leastSurfacesLevel.empty() || level.surfacesPerColumn < result.leastSurfaces) {
      result.leastSurfaces = level.surfacesPerColumn;
      result.leastSurfacesLevel = level.name;
    }
  }
  result.medianSurfaces = median(surfaces);
  result.medianEnemies = median(enemies);
  return result;
}

std::vector<MapFigures> measureShippedLevels() {
  std::vector<MapFigures> levels;
  for (const std::string& path : listContent("scenes", ".yaml", Content::Shipped)) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole path.
    const std::string name = path.substr(path.rfind('/') + 1);
    const Node scene = loadContent("scenes/" + path + ".yaml");
    // The flights have no map: they are played in a ship.
    if (name.starts_with("lvl") && scene["with"]["map"]) levels.push_back(measureLevel(name, scene));
  }
  // Sorts by number rather than by text, which would put "lvl12" before "lvl9".
  std::ranges::sort(levels, {}, [](const MapFigures& level) { return campaignOrder(level.name); });
  return levels;
}

}  // namespace shabgard

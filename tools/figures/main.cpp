// Prints the shape of every campaign and side level, as its drawn map gives it, and whether the action
// levels together meet the thresholds that docs/levels.md gives.

#include <iomanip>
#include <iostream>

#include "drive/source_folders.h"
#include "figures/map_figures.h"
#include "platform/content/files.h"

int main() {
  using namespace shabgard;
  try {
    setContentFolders(sourceContentFolders());
    const std::vector<MapFigures> levels = measureShippedLevels();
    std::cout << std::left << std::setw(11) << "level" << std::setw(15) << "setting" << std::right
              << std::setw(7) << "columns" << std::setw(14) << "surfaces/col" << std::setw(6) << "rise"
              << std::setw(9) << "enemies" << '\n'
              << std::fixed << std::setprecision(2);
    for (const MapFigures& level : levels) {
      std::cout << std::left << std::setw(11) << level.name << std::setw(15) << level.setting << std::right
                << std::setw(7) << level.columns << std::setw(14) << level.surfacesPerColumn << std::setw(6)
                << level.rise << std::setw(9) << level.enemies << (level.action ? "" : "   stealth or timed")
                << '\n';
    }
    std::cout << '\n' << summarise(levels).summary();
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}

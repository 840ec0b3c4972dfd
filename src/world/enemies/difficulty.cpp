#include "world/enemies/difficulty.h"

#include <vector>

#include "platform/content/files.h"
#include "platform/content/reading.h"

namespace shabgard {

const DifficultyRow& difficultyRow() {
  static const std::vector<DifficultyRow> kRows = [] {
    std::vector<DifficultyRow> rows;
    for (const Node& row : loadNamed("table", "tables", Node(std::string("world/difficulties"))).items()) {
      // A guard's warning is set rather than added to, so no row may leave it out.
      if (!row["guard"]) row.fail("a difficulty gives its guards' warning");
      rows.push_back(row.as<DifficultyRow>());
    }
    return rows;
  }();
  for (const DifficultyRow& row : kRows) {
    if (difficultyIs(row.code)) return row;
  }
  static const DifficultyRow kNone;
  return kNone;
}

}  // namespace shabgard

/*
 * Writes the finish mark without ever lowering it: a very hard finish leaves an extreme mark
 * standing.
 */
#include "flow/settings/difficulty.h"

namespace shabgard {

void Difficulty::veryhardtick() {
  if (levelname.empty()) return;
  const StringKey mark{levelname};
  if (difficultyIs(codes::kExtreme)) {
    prefs().set(mark, codes::kExtreme);
  } else if (difficultyIs(codes::kVeryHard) && !prefs().is(mark, codes::kExtreme)) {
    prefs().set(mark, codes::kVeryHardFinish);
  }
}

}  // namespace shabgard

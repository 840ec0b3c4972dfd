/*
 * Loads the challenge table once and looks rows up by id, which is their position in the table.
 */
#include "rewards/challenges/catalogue.h"

#include "platform/content/table.h"

namespace shabgard {
namespace {

const List<DailyChallenge>& challenges() {
  static const auto kChallenges = table<DailyChallenge>("rewards/challenges");
  return kChallenges;
}

}  // namespace

// The pointer refers into the static table, so it stays good for the rest of the run.
const DailyChallenge* dailyChallenge(int id) { return challenges().has(id) ? &challenges()[id] : nullptr; }

int dailyChallengeCount() { return challenges().count(); }

}  // namespace shabgard

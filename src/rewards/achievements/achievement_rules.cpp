/*
 * Reads the two goal tables on first use, keeps them for the rest of the run, and tests a goal
 * against its stored counter.
 */
#include "rewards/achievements/achievement_rules.h"

#include "platform/content/table.h"
#include "platform/store/preferences.h"

namespace shabgard {

// The threshold itself counts: with `at` 10, a counter of 10 is enough. The flag is not looked at,
// so a caller that pays must check it.
bool CounterGoal::reached() const { return prefs().get(counter) >= at; }

CounterGoal CounterGoal::fromContent(const Node& row) {
  return {row.required("list").as<std::string>(), row.required("flag").as<StringKey>(),
          row.required("counter").as<IntKey>(), row.required("at").as<int>(), row["gems"].valueOr(0)};
}

const List<CounterGoal>& achievementRows() {
  static const auto kRows = table<CounterGoal>("rewards/achievements");
  return kRows;
}

const List<CounterGoal>& gemAchievementRows() {
  static const auto kRows = table<CounterGoal>("rewards/gem-achievements");
  return kRows;
}

}  // namespace shabgard

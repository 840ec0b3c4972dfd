#pragma once

#include <string>

#include "platform/core/list.h"
#include "platform/store/key.h"

namespace shabgard {

/// A goal that is reached once, when a stored counter comes to a threshold. The achievement tables in
/// `content/tables/rewards/` give the rows, and their screens repeat over the same tables.
struct CounterGoal {
  std::string list;  ///< Which of its table's lists the row belongs to.
  StringKey flag;
  IntKey counter;
  int at = 0;
  int gems = 0;  ///< What it pays, where its table says.

  bool reached() const;
  static CounterGoal fromContent(const Node& row);
};

/// The achievements of the tracker and its log: `general` and `kill` rows, 18 and 120 of them.
const List<CounterGoal>& achievementRows();
/// The gem achievements: `general`, `kill`, `wep1` and `wep2` rows.
const List<CounterGoal>& gemAchievementRows();

}  // namespace shabgard

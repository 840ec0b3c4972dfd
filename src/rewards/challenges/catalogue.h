#pragma once

#include <string>

#include "platform/content/expose.h"
#include "platform/store/key.h"

namespace shabgard {

/// One of the daily challenges of `tables/rewards/challenges.yaml`: a lifetime counter that other parts of
/// the game raise, and how far it must grow in the day.
struct DailyChallenge {
  IntKey counter;
  int target = 1;
  std::string text;  ///< The task, as the panel shows it.
  EXPOSE(counter, target, text)
};

/// The challenge of a daily challenge id; none for an id outside the table, such as the empty slot's 1000.
const DailyChallenge* dailyChallenge(int id);
int dailyChallengeCount();

}  // namespace shabgard

/*
 * Builds the rows of the shared kill goal, climbing the gift list until it meets the first step
 * that the kills have not reached. With 350 kills, steps 0 and 1 (100 and 300) are reached, step 2
 * (600) is the row in progress, and the loop ends there. If every step is reached, no row in
 * progress follows.
 */
#include "server/global_goal.h"

#include <algorithm>
#include <limits>

#include "online/protocol/goal_gifts.h"
#include "online/protocol/plain_text.h"
#include "online/protocol/replies.h"

namespace shabgard::server {
namespace {

using namespace protocol;

/// 100, 300, 600, 1000...
int64_t targetOfStep(size_t step) { return static_cast<int64_t>(50 * (step + 1) * (step + 2)); }

}  // namespace

std::string globalGoalRows(int64_t kills) {
  // Caps the total at the largest int, so the number sent still fits a reader that parses it as
  // one.
  kills = std::min<int64_t>(kills, std::numeric_limits<int>::max());
  std::string reply;
  for (size_t step = 0; step < goalGifts().size(); ++step) {
    const GoalGift& gift = goalGifts()[step];
    const std::string target = std::to_string(targetOfStep(step));
    const bool reached = kills >= targetOfStep(step);
    std::string goalText(kGoal), doneText(reached ? kGoalReached : kGoalProgress);
    fillSlots(goalText, {{"target", target}});
    if (!reached) fillSlots(doneText, {{"kills", std::to_string(kills)}, {"target", target}});
    // The kill total stands in the row of step 0 alone; later rows carry 0 in its place.
    reply += join({std::to_string(step), std::to_string(step == 0 ? kills : 0), target,
                   reached ? gift.key + kPairSeparator + gift.value : std::string(1, kPairSeparator),
                   goalText + kPairSeparator + doneText},
                  kFieldSeparator);
    reply += kRowEnd;
    if (!reached) break;
  }
  return reply;
}

}  // namespace shabgard::server

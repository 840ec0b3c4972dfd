/*
 * Builds, on first use, the table of preferences that a goal reply may write: 6 + 5 flags, then
 * for each of two events 16 steps and one integer, 45 entries in all. Names are a stem and a
 * number, such as `event2_0` to `event2_15`.
 */
#include "online/protocol/goal_gifts.h"

namespace shabgard::protocol {

const std::vector<GoalGift>& goalGifts() {
  static const std::vector<GoalGift> gifts = [] {
    constexpr int kEventSteps = 16;
    std::vector<GoalGift> all;
    const auto addFlags = [&](const std::string& stem, int count, const std::string& value) {
      for (int i = 0; i < count; ++i) all.push_back({stem + std::to_string(i), value});
    };
    addFlags("globaldone", 6, "t");
    addFlags("cold_ash_star", 5, "t");
    for (const std::string event : {"event2", "event3"}) {
      addFlags(event + "_", kEventSteps, "unlock");
      all.push_back({"finalrew_" + event, std::to_string(kEventSteps), true});
    }
    return all;
  }();
  return gifts;
}

}  // namespace shabgard::protocol

/*
 * Indexes the chest reward table by family and slot, and blends the tint for a reward's quality.
 * The index is built on the first lookup and kept for the run.
 */
#include "rewards/chests/chest_rewards.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/content/table.h"

namespace shabgard {
namespace {

using Families = std::map<std::string, std::vector<const ChestReward*>, std::less<>>;

const Families& families() {
  static const auto kRewards = table<ChestReward>("rewards/chests");
  // The index holds pointers into the static list above, which therefore has to outlive it and
  // stay unchanged.
  static const Families kFamilies = [] {
    Families families;
    for (const ChestReward& reward : kRewards) {
      auto& slots = families[reward.family];
      // Rows may come in any order; a slot that no row names stays null.
      if (static_cast<int>(slots.size()) <= reward.slot) slots.resize(reward.slot + 1);
      slots[reward.slot] = &reward;
    }
    return families;
  }();
  return kFamilies;
}

}  // namespace

Color qualityTint(Color start, Color quality, double secondsSinceStart) {
  const float t = std::clamp(static_cast<float>(secondsSinceStart), 0.f, 1.f);
  // Each channel is a byte, cut toward zero.
  const auto channel = [t](float from, float to) {
    const float first = std::round(from * 255), last = std::round(to * 255);
    // From 1 to 0.5 at half a second: 255 and 128 are the ends, 191.5 lies between them, and 191
    // is kept.
    return static_cast<int>(first + (last - first) * t);
  };
  return Color::bytes(channel(start.r, quality.r), channel(start.g, quality.g), channel(start.b, quality.b),
                      channel(start.a, quality.a));
}

// Also null for a gap within a family, so callers must test the result.
const ChestReward* chestReward(std::string_view family, int slot) {
  const auto found = families().find(family);
  if (found == families().end() || slot < 0 || slot >= static_cast<int>(found->second.size())) return nullptr;
  return found->second[slot];
}

}  // namespace shabgard

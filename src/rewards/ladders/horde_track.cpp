/*
 * Each time the panel is enabled, reads the waves reached, lights the milestones up to that number
 * and settles what they owe. Items only have their flag set, while purses are paid by REWGIVER,
 * which uses the flags to pay each one once.
 */
#include "rewards/ladders/horde_track.h"

#include "keys/flow.h"
#include "keys/rewards.h"
#include "platform/content/table.h"
#include "platform/store/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace shabgard {

namespace {

constexpr Color kReached = Color::bytes(255, 235, 4);

/// A milestone: a purse that it pays once, or an item whose flag it sets.
struct Milestone {
  int at = 0;
  FlagKey flag;
  IntKey purse;  ///< None for an item.
  int amount = 0;

  static Milestone fromContent(const Node& row) {
    const auto purse = row.required("purse").as<std::string>();
    Milestone milestone{row.required("at").as<int>(), keys::hordeMilestone(row.required("flag").as<int>())};
    if (purse == "coin") milestone.purse = keys::coins;
    if (purse == "gem") milestone.purse = keys::gems;
    // An item keeps its purse empty, which is how the code below tells it from a payment; any
    // other unknown word is reported as an error in the row.
    if (milestone.purse.empty() && purse != "item") row["purse"].fail("a milestone pays coin, gem or item");
    milestone.amount = row.required("amount").as<int>();
    return milestone;
  }
};

const List<Milestone>& milestones() {
  static const auto kMilestones = table<Milestone>("rewards/horde-milestones");
  return kMilestones;
}

}  // namespace

void horde_rew::enable() {
  a = prefs().get(keys::hordeWaves);
  hordelevel->setText(a);
  // Stops at the first milestone out of reach, so the table must be sorted by rising wave. With
  // milestones at 5, 10 and 15 and 12 waves, the first two light up.
  for (int k = 0; k < milestones().count() && milestones()[k].at <= a; ++k) {
    const Milestone& milestone = milestones()[k];
    donegreen[k]->color = kReached;
    if (milestone.purse.empty()) {
      prefs().setFlag(milestone.flag);
    } else {
      // The first call already pays every purse milestone within reach; further calls in this loop
      // find the flags set and add nothing.
      REWGIVER();
    }
  }
}

void horde_rew::REWGIVER() {
  for (const Milestone& milestone : milestones()) {
    // Relies on a, which enable has to read beforehand.
    if (milestone.at > a) break;
    if (milestone.purse.empty() || prefs().isSet(milestone.flag)) continue;
    prefs().add(milestone.purse, milestone.amount);
    prefs().setFlag(milestone.flag);
  }
}

}  // namespace shabgard

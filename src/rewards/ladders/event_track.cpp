/*
 * Fills the event's bars from their counters, pays tokens for the full ones and sells the rewards.
 * Both ways of buying go through take, which charges the price that howmuch left in b, so howmuch
 * has to run first. Onstart redraws the panel from the stored flags, at the start and after each
 * purchase.
 */
#include "rewards/ladders/event_track.h"

#include <array>

#include "keys/rewards.h"
#include "platform/audio/sound.h"
#include "platform/content/table.h"
#include "platform/store/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/purses/spending.h"

namespace shabgard {

namespace {

constexpr int kBars = 12, kRewards = 16;
constexpr int kTokensPerBar = 10;
// The reward number counts from 0, so 12 is the thirteenth button.
constexpr int kGemReward = 12, kGemsOfGemReward = 50;

/// One of the event's challenges: a counter and the target that fills its bar.
struct EventBar {
  IntKey counter;
  int target = 1;

  static EventBar fromContent(const Node& row) {
    return {row.required("counter").as<IntKey>(), row.required("target").as<int>()};
  }
};

const List<EventBar>& bars() {
  static const auto kBarRows = table<EventBar>("rewards/event-bars");
  return kBarRows;
}

}  // namespace

void Event_Rew::start() {
  // The order ties each field to a row of the table: c shows the first bar and n the twelfth.
  const std::array<float*, kBars> counters = {&c, &d, &e, &f, &g, &h, &i, &j, &k, &l, &m, &n};
  for (int bar = 0; bar < kBars; ++bar) {
    *counters[bar] = static_cast<float>(prefs().get(bars()[bar].counter));
    // The fill is a fraction: a counter of 5 against a target of 20 gives 0.25.
    challengeFill[bar]->setFill(*counters[bar] / static_cast<float>(bars()[bar].target));
  }
  Onstart();
}

void Event_Rew::update() { eventToken->setText(prefs().get(keys::eventTokens)); }

void Event_Rew::Onstart() {
  if (prefs().get(keys::eventRewardsTaken) > kRewards - 1) finalrew->show();
  for (int bar = 0; bar < kBars && bar < bars().count(); ++bar) {
    const bool full = prefs().get(bars()[bar].counter) >= bars()[bar].target;
    // The claimed flag is what lets Onstart run again and again without paying a bar twice.
    if (!full || prefs().isSet(keys::eventBarClaimed(bar))) continue;
    prefs().add(keys::eventTokens, kTokensPerBar);
    prefs().setFlag(keys::eventBarClaimed(bar));
  }
  for (int reward = 0; reward < kRewards; ++reward) {
    if (prefs().isSet(keys::eventReward(reward))) Event_buy[reward]->hide();
  }
}

void Event_Rew::eventGet(int a) { take(a, keys::eventTokens, true); }

// Passing false withholds the gem payout, so reward 12 bought with gems does not hand gems back.
void Event_Rew::ELITEBUY(int a) { take(a, keys::gems, false); }

void Event_Rew::take(int reward, const IntKey& purse, bool withTokens) {
  // A refused payment plays the error sound and leaves before any flag or count changes.
  if (!spend(purse, b)) return errorsnd->play();
  if (withTokens && reward == kGemReward) prefs().add(keys::gems, kGemsOfGemReward);
  prefs().setFlag(keys::eventReward(reward));
  prefs().add(keys::eventRewardsTaken);
  successnd->play();
  // Hides the button of the reward just bought, and shows finalrew if this was the sixteenth.
  Onstart();
}

}  // namespace shabgard

/*
 * Runs the claim button of the daily ladder from two preferences, the step reached and the moment
 * of the last claim. While the button is off, update compares that moment with the clock and
 * either writes the countdown or turns the button on. A claim stores a new moment, pays the step,
 * lights the markers and turns the button off, which starts the cycle again.
 */
#include "rewards/ladders/daily_reward.h"

#include <string>

#include "keys/rewards.h"
#include "platform/audio/sound.h"
#include "platform/content/sentences.h"
#include "platform/content/table.h"
#include "platform/store/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/daily_wait.h"

namespace shabgard {

namespace {

// Steps are numbered 0 to 99, so a stored step of 100 means that the ladder is finished.
constexpr int kSteps = 100;
constexpr Color kClaimed = Color::bytes(255, 235, 4);

/// A step of the ladder: a purse and what it pays into it, or an item that opens elsewhere.
struct LadderStep {
  IntKey purse;
  int amount = 0;

  static LadderStep fromContent(const Node& row) {
    const auto purse = row.required("purse").as<std::string>();
    const int amount = row.required("amount").as<int>();
    if (purse == "coin") return {keys::coins, amount};
    if (purse == "gem") return {keys::gems, amount};
    if (purse != "item") row["purse"].fail("a step pays coin, gem or item");
    // An item leaves the purse empty and the amount 0; the claim then pays nothing but still moves
    // on a step.
    return {};
  }
};

const List<LadderStep>& ladder() {
  static const auto kLadder = table<LadderStep>("rewards/daily-ladder");
  return kLadder;
}

bool finished(int step) { return step >= kSteps; }

}  // namespace

void reward_daily::start() {
  UiSpinButton = object().get<Button>();
  if (Text* label = object().getInChildren<Text>(Search::All)) UiSpinButtonText = *label;
  if (finished(prefs().get(keys::dailyRewardStep))) {
    UiSpinButton->interactive = false;
  } else {
    // With no stored moment, 0 makes the wait look long over, so the first claim is open at once.
    lastWheelSpinned = storedMoment(keys::lastDailyReward).value_or(0);
    if (!isWheelReady()) UiSpinButton->interactive = false;
  }
  Onstart();
}

void reward_daily::update() {
  // An enabled button needs no countdown, and a finished ladder must keep its final label, so both
  // leave early.
  if (finished(prefs().get(keys::dailyRewardStep)) || UiSpinButton->interactive) return;
  if (isWheelReady()) {
    UiSpinButton->interactive = true;
  } else {
    showCountdown(secondsLeft());
  }
}

float reward_daily::secondsLeft() const { return shabgard::secondsLeft(lastWheelSpinned, mstowait); }

bool reward_daily::isWheelReady() {
  // Exactly zero seconds still counts as waiting.
  const bool ready = secondsLeft() < 0;
  if (ready) UiSpinButtonText->setText(sentence("rewards/texts", "take"));
  return ready;
}

void reward_daily::showCountdown(float seconds) {
  UiSpinButtonText->setText(hoursMinutesSeconds(seconds) + " ");
}

// The step is read at the claim, so that a restore since the last redraw is paid as it stands.
void reward_daily::RewClick() {
  lastWheelSpinned = storeNow(keys::lastDailyReward);
  const int step = prefs().get(keys::dailyRewardStep);
  // The range test guards the table lookup below. Step 99 is the last that pays; it raises the
  // counter to 100, and later calls pay nothing.
  if (step >= 0 && !finished(step)) {
    const LadderStep& pay = ladder()[step];
    if (!pay.purse.empty()) prefs().add(pay.purse, pay.amount);
    prefs().add(keys::dailyRewardStep);
  }
  Gold->play();
  // Runs after the counter has moved, so that the step just claimed lights its marker and the last
  // claim writes the closing label.
  Onstart();
  UiSpinButton->interactive = false;
}

void reward_daily::Onstart() {
  a = prefs().get(keys::dailyRewardStep);
  // Bounded by the markers too, since the panel may have fewer of them than steps claimed.
  for (int step = 0; step < a && step < donegreen.count(); ++step) donegreen[step]->color = kClaimed;
  if (finished(a)) UiSpinButtonText->setText(sentence("rewards/texts", "allTaken"));
}

}  // namespace shabgard

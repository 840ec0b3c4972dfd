#include "rewards/ladders/daily_reward.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/audio/sound.h"
#include "platform/clock/wall_clock.h"
#include "platform/content/table.h"
#include "platform/store/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/keys.h"

namespace shabgard {

namespace {

constexpr int kSteps = 100;
constexpr std::uint64_t kTicksPerMillisecond = 10'000;
constexpr Color kClaimed = Color::bytes(255, 235, 4);
constexpr std::string_view kReady = "دریافت";
constexpr std::string_view kFinished = "تمام جایزه ها دریافت شد";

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
    return {};
  }
};

const List<LadderStep>& ladder() {
  static const auto kLadder = table<LadderStep>("rewards/daily-ladder");
  return kLadder;
}

bool finished(int step) { return step >= kSteps; }

std::uint64_t parseTicks(const std::string& stamp) {
  std::uint64_t ticks = 0;
  const auto [end, fault] = std::from_chars(stamp.data(), stamp.data() + stamp.size(), ticks);
  return fault == std::errc() && end == stamp.data() + stamp.size() ? ticks : 0;
}

std::uint64_t now() { return static_cast<std::uint64_t>(wallClock().ticks()); }

}  // namespace

void reward_daily::start() {
  UiSpinButton = object().get<Button>();
  if (Text* label = object().getInChildren<Text>(Search::All)) UiSpinButtonText = *label;
  if (finished(prefs().get(keys::dailyRewardStep))) {
    UiSpinButton->interactive = false;
  } else {
    lastWheelSpinned = parseTicks(prefs().get(keys::lastDailyReward));
    if (!isWheelReady()) UiSpinButton->interactive = false;
  }
  Onstart();
}

void reward_daily::update() {
  if (finished(prefs().get(keys::dailyRewardStep)) || UiSpinButton->interactive) return;
  if (isWheelReady()) {
    UiSpinButton->interactive = true;
  } else {
    showCountdown(secondsLeft());
  }
}

float reward_daily::secondsLeft() const {
  // A stamp later than the clock wraps round to a very long time ago.
  const std::uint64_t elapsed = (now() - lastWheelSpinned) / kTicksPerMillisecond;
  return (mstowait - static_cast<float>(elapsed)) / 1000;
}

bool reward_daily::isWheelReady() {
  const bool ready = secondsLeft() < 0;
  if (ready) UiSpinButtonText->setText(kReady);
  return ready;
}

void reward_daily::showCountdown(float seconds) {
  const int hours = static_cast<int>(seconds) / 3600;
  const float rest = seconds - static_cast<float>(hours * 3600);
  const int minutes = static_cast<int>(rest) / 60;
  const int wholeSeconds = static_cast<int>(std::lround(std::fmod(rest, 60.f)));
  UiSpinButtonText->setText(std::to_string(hours) + " ساعت " + std::to_string(minutes) + " دقیقه " +
                            std::to_string(wholeSeconds) + " ثانیه ");
}

// The step is read at the claim, so that a restore since the last redraw is paid as it stands.
void reward_daily::RewClick() {
  lastWheelSpinned = now();
  prefs().set(keys::lastDailyReward, std::to_string(lastWheelSpinned));
  const int step = prefs().get(keys::dailyRewardStep);
  if (step >= 0 && !finished(step)) {
    const LadderStep& pay = ladder()[step];
    if (!pay.purse.empty()) prefs().add(pay.purse, pay.amount);
    prefs().add(keys::dailyRewardStep);
  }
  Gold->play();
  Onstart();
  UiSpinButton->interactive = false;
}

void reward_daily::Onstart() {
  a = prefs().get(keys::dailyRewardStep);
  for (int step = 0; step < a && step < donegreen.count(); ++step) donegreen[step]->color = kClaimed;
  if (finished(a)) UiSpinButtonText->setText(kFinished);
}

}  // namespace shabgard

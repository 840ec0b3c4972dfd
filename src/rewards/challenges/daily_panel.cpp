/*
 * Shows the day's three challenges and starts the next day when the time runs out. Opening the
 * panel loads the stored ids and paints each row; each update then refreshes the bonus mark and
 * the countdown. A new day clears the old flags, stores its start and draws new ids, which the
 * challenge holder reads from the store.
 */
#include "rewards/challenges/daily_panel.h"

#include <algorithm>

#include "keys/rewards.h"
#include "platform/clock/game_time.h"
#include "platform/clock/random.h"
#include "platform/store/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/challenges/catalogue.h"
#include "rewards/daily_wait.h"

namespace shabgard {
namespace {

/// How far a slot's challenge has come since the holder took its base: full once the holder has marked it
/// done, nothing while it has no base yet.
float progress(int slot, const DailyChallenge& challenge) {
  if (prefs().isSet(keys::challengeDone(slot))) return 1;
  if (!prefs().isSet(keys::challengeBaseTaken(slot))) return 0;
  // With a base of 40, a counter of 47 and a target of 10, the bar is filled to 0.7.
  const int grown = prefs().get(challenge.counter) - prefs().get(keys::challengeBase(slot));
  return static_cast<float>(grown) / static_cast<float>(challenge.target);
}

// Gives null both for a bar that is not assigned and for one without an image, so callers need one
// test only.
Image* fillOf(const Ref<Object>& bar) { return bar ? bar->get<Image>() : nullptr; }

}  // namespace

// Holds references to the panel's own members, so that writing `id` through a copy of this row
// changes `a`, `b` or `c`.
struct DAILY_CH::Slot {
  int& id;
  Ref<Text>& text;
  Ref<Object>& bar;
};

DAILY_CH::Slot DAILY_CH::slot(int number) {
  switch (number) {
    case 0: return {a, text1, done1};
    case 1: return {b, text2, done2};
    default: return {c, text3, done3};
  }
}

void DAILY_CH::enable() {
  const auto dayStart = storedMoment(keys::challengeDayStart);
  // With no day stored, the start stays as it was and the rows are left unpainted.
  if (!dayStart) return;
  lastWheelSpinned = *dayStart;
  a = prefs().get(keys::challengeOf(0));
  b = prefs().get(keys::challengeOf(1));
  c = prefs().get(keys::challengeOf(2));
  for (int number = 0; number < keys::kChallengeSlots; ++number) refresh(number);
}

void DAILY_CH::refresh(int number) {
  const Slot row = slot(number);
  const DailyChallenge* challenge = dailyChallenge(row.id);
  // An id outside the table leaves the row's text and bar untouched.
  if (!challenge) return;
  if (!prefs().isSet(keys::challengePanelBaseTaken(number))) {
    prefs().set(keys::challengePanelBase(number), static_cast<float>(prefs().get(challenge->counter)));
    prefs().setFlag(keys::challengePanelBaseTaken(number));
  }
  if (Image* fill = fillOf(row.bar)) fill->setFill(progress(number, *challenge));
  row.text->setText(challenge->text);
}

void DAILY_CH::update() {
  // Read on each update, since the holder may pay the bonus while the panel is open.
  doneall->setActive(prefs().isSet(keys::allChallengesPaid));
  const float remaining = secondsLeft(lastWheelSpinned, mstowait);
  textwait->setText(hoursMinutesSeconds(remaining, "timeToNextChallenges"));
  if (remaining < 0) startNewDay();
}

void DAILY_CH::startNewDay() {
  // The done marks go before the new ids come, or the new challenges would count as finished
  // already.
  for (int number = 0; number < keys::kChallengeSlots; ++number) {
    prefs().setFlag(keys::challengeDone(number), false);
  }
  prefs().setFlag(keys::allChallengesPaid, false);
  for (int number = 0; number < keys::kChallengeSlots; ++number) {
    // With this cleared, the holder takes a new base from the new challenge's counter, so growth
    // from earlier days does not count.
    prefs().setFlag(keys::challengeBaseTaken(number), false);
    prefs().setFlag(keys::challengePanelBaseTaken(number), false);
    prefs().set(keys::challengePanelBase(number), 0.f);
    if (Image* fill = fillOf(slot(number).bar)) fill->setFill(0);
  }
  // Storing the new start also moves the countdown on, so the next update does not start another
  // day.
  lastWheelSpinned = storeNow(keys::challengeDayStart);
  OnStart();
}

void DAILY_CH::draw(int number, std::initializer_list<int> taken) {
  const Slot row = slot(number);
  // Draws again until the id is not among those taken. The table must hold an id outside `taken`,
  // three or more in all for the last slot, or this would not end.
  do {
    row.id = randomInt(0, dailyChallengeCount());
  } while (std::ranges::find(taken, row.id) != taken.end());
  if (const DailyChallenge* challenge = dailyChallenge(row.id)) row.text->setText(challenge->text);
  // Stored because the holder judges by the saved id, not by this panel's field.
  prefs().set(keys::challengeOf(number), row.id);
}

void DAILY_CH::OnStart() {
  draw(0, {});
  OnStart1();
}

// Relies on `a` being drawn already, and the next step relies on `a` and `b`; called alone, it
// keeps slot 0 and redraws the other two.
void DAILY_CH::OnStart1() {
  draw(1, {a});
  OnStart2();
}

void DAILY_CH::OnStart2() { draw(2, {a, b}); }

void DAILY_CH::NormalTime() { gameTime().scale = 1; }

}  // namespace shabgard

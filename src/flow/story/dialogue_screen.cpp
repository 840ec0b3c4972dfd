/*
 * Moves three trait values that live in the preferences, and draws them on the dialogue screen.
 * Answers go through `lower` and `raise`, which write the preference and flash the amount; the
 * fields `a`, `b` and `c` are copies that `readBars` refreshes every frame, so the gauges follow
 * on the next update. The table `kBars` ties each trait to its keys, fields and colours, which
 * lets one loop serve all three.
 */
#include "flow/story/dialogue_screen.h"

#include <algorithm>

#include "keys/armoury.h"
#include "keys/flow.h"
#include "platform/animation/animator.h"
#include "platform/store/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace shabgard {
namespace {

constexpr int kFullBar = 100;
constexpr int kHigh = 60;
constexpr int kVeryHigh = 80;
constexpr float kFlashSeconds = 2;
constexpr Color kRaised = Color::bytes(0, 255, 0);
constexpr Color kLowered = Color::bytes(255, 0, 0);

constexpr std::string_view kOldGunClass = "RIFLESHOTY";
constexpr int kOldGun = 18;

struct Bar {
  IntKey key;
  IntKey goodChoices;
  int dialogsystem::*cached;
  Ref<Text> dialogsystem::*flash;
  Ref<Text> dialogsystem::*value;
  Color highIcon;
  Color veryHighIcon;
};

// The order is a contract: `lower` and `raise` index the table by `Trait`, and `start` and
// `update` use a row's position to pick from `fellingicon` and `gauges`.
constexpr Bar kBars[] = {
    {keys::mindBar, keys::goodMindChoices, &dialogsystem::a, &dialogsystem::redfaction,
     &dialogsystem::redfactionshower, Color::bytes(155, 255, 124), Color::bytes(51, 214, 0)},
    {keys::heartBar, keys::goodHeartChoices, &dialogsystem::b, &dialogsystem::greenfaction,
     &dialogsystem::greenfactionshower, Color::bytes(255, 155, 155), Color::bytes(193, 0, 0)},
    {keys::angerBar, keys::goodAngerChoices, &dialogsystem::c, &dialogsystem::bluefaction,
     &dialogsystem::bluefactionshower, Color::bytes(250, 172, 117), Color::bytes(255, 105, 0)},
};

/// The colour of a value from each of these on.
constexpr std::pair<int, Color> kBands[] = {
    {86, kRaised}, {60, Color::bytes(137, 248, 137)}, {41, Color()}, {15, Color::bytes(255, 104, 59)}};

// The bands run from high to low and the first that fits wins: 50 fails 86 and 60, passes 41 and
// gets the default colour, while 14 passes none and gets `kLowered`.
Color bandColor(int value) {
  for (const auto& [least, color] : kBands) {
    if (value >= least) return color;
  }
  return kLowered;
}

void flash(Text& text, std::string_view change, Color color) {
  text.object().show();
  text.setText(change);
  text.color = color;
}

// A character who already stands at "--" keeps that mark; meeting him again must not put him back
// to "-".
void meet(const StringKey& character) {
  if (!prefs().is(character, "--")) prefs().set(character, "-");
}

}  // namespace

void dialogsystem::start() {
  readBars();
  for (int i = 0; const Bar& bar : kBars) {
    const int stored = prefs().get(bar.key);
    // Changes made elsewhere may carry a bar past its ends. A stored 120 becomes 100 here; the
    // copy read above stays 120 until the next update, which gives the icon the same colour.
    if (stored < 0 || stored > kFullBar) prefs().set(bar.key, std::clamp(stored, 0, kFullBar));
    const int value = this->*bar.cached;
    // Below 60 the icon keeps the colour that the scene gave it.
    if (value >= kHigh) fellingicon[i]->color = value >= kVeryHigh ? bar.veryHighIcon : bar.highIcon;
    ++i;
  }
  if (onstart) startdial();
}

void dialogsystem::update() {
  readBars();
  for (int i = 0; const Bar& bar : kBars) {
    const int value = this->*bar.cached;
    (this->*bar.value)->setText(value);
    (this->*bar.value)->color = bandColor(value);
    // The cast keeps the fraction: 45 fills 0.45, where whole numbers would give 0.
    gauges[i++]->setFill(static_cast<float>(value) / kFullBar);
  }
}

void dialogsystem::readBars() {
  for (const Bar& bar : kBars) {
    // A bar with no stored value leaves its field as it was.
    if (prefs().has(bar.key)) this->*bar.cached = prefs().get(bar.key);
  }
}

void dialogsystem::startdial() { answer("start"); }
void dialogsystem::answer(std::string_view trigger) { an->setTrigger(trigger); }

void dialogsystem::lower(Trait trait, int amount) {
  const Bar& bar = kBars[trait];
  low = amount;
  // The test uses the value of the last read, and the amount is not cut to fit: 5 lowered by -10
  // is stored as -5 until the next `start`.
  if (this->*bar.cached <= 0) return;
  prefs().add(bar.key, amount);
  flash(*(this->*bar.flash), std::to_string(amount), kLowered);
  hideFlashes(++changes_);
}

void dialogsystem::raise(Trait trait, int amount) {
  const Bar& bar = kBars[trait];
  high = amount;
  prefs().add(bar.goodChoices);
  if (this->*bar.cached >= kFullBar) return;
  prefs().add(bar.key, amount);
  flash(*(this->*bar.flash), std::string("+").append(std::to_string(amount)), kRaised);
  hideFlashes(++changes_);
}

// `change` is the number of the flash that began this wait. With changes at 0 and 1 seconds, the
// first wakes at 2, finds a newer number and leaves; the second hides all three texts at 3.
Routine dialogsystem::hideFlashes(int change) {
  co_await wait(kFlashSeconds);
  if (change != changes_) co_return;  // A later change has its own wait.
  for (const Bar& bar : kBars) (this->*bar.flash)->object().hide();
}

void dialogsystem::gunchng() {
  prefs().set(keys::olderGunClass, kOldGunClass);
  prefs().set(keys::olderGun, kOldGun);
}

void dialogsystem::khodayar() { meet(keys::khodayarMet); }
void dialogsystem::sasan() { meet(keys::sasanMet); }
void dialogsystem::farbod() { meet(keys::farbodMet); }

void DIALCHANGER::trigger(std::string_view name) { an->setTrigger(name); }

}  // namespace shabgard

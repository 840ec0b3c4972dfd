/*
 * Runs the cooldown of one action button, with details that depend on `type`. `start` settles the
 * length of a whole cooldown, `startercntdwn` blocks the button and starts a countdown or a blink,
 * and both end in `ENABLEAGAIN`. That method trusts the fill and not a timer, so whatever ends a
 * cooldown must empty the fill first.
 */
#include "hero/controls/button_cooldown.h"

#include "hero/controls/fill_countdown.h"
#include "hero/controls/fire_button.h"
#include "hero/melee/melee.h"
#include "keys/armoury.h"
#include "keys/tags.h"
#include "platform/core/entry_at.h"
#include "platform/store/preferences.h"
#include "platform/ui/button.h"

namespace shabgard {
namespace {

/// Seconds, by model. The last sword keeps the button's own time.
constexpr float kSwordCooldowns[] = {1.95f, 1.7f, 2.45f, 1.45f, 3.2f, 2.35f, 1.8f, 1.9f};
constexpr float kSecondHeroSwordCooldown = 1.75f;

/// A shorter cooldown is not worth watching run down.
constexpr float kShortestCountdown = 1;

}  // namespace

void buttondisabler::enable() {
  setReady(false);
  countdown_ = countDown(*this, cooldown, kWarmUpSeconds, &buttondisabler::ENABLEAGAIN);
}

void buttondisabler::start() {
  if (type == kSword) {
    // Without an entry for the chosen sword, `time` keeps the value it was given.
    const float* own =
        Verazuz ? &kSecondHeroSwordCooldown : entryAt(kSwordCooldowns, prefs().get(keys::sword));
    if (own) time = *own;
  }
  tmholder = time;
}

void buttondisabler::update() {
  if (!player) player = findByTag(tags::kHero);
}

void buttondisabler::startercntdwn(float saved) {
  // Read anew at each use, because `GUNFIRE` works out its reload times in its own `start`.
  if (const auto* gun = object().getInParents<GUNFIRE>()) {
    if (type == kMainGunReload) tmholder = gun->riflereloadtime;
    if (type == kPistolReload) tmholder = gun->pisreloadtime;
  }
  // `tmholder` stays whole, so savings do not add up over several uses. From 1.95 seconds, a light
  // swing that saves 1 leaves 0.95 and blinks; a heavy one that saves 0.5 leaves 1.45 and counts
  // down.
  time = tmholder - saved;
  setTouchable(false);
  setReady(false);
  // A spent button is blocked by now and stays so, as no new countdown starts and `ENABLEAGAIN`
  // refuses too.
  if (!end.cleared()) return;

  countdown_.stop();  // Or its end would cut this one short.
  countdown_ =
      time >= kShortestCountdown ? countDown(*this, cooldown, time, &buttondisabler::ENABLEAGAIN) : blink();
}

Routine buttondisabler::blink() {
  cooldown->setFill(1);
  co_await wait(time);
  // Has to come before `ENABLEAGAIN`, which would turn back at a full fill.
  cooldown->setFill(0);
  ENABLEAGAIN();
}

void buttondisabler::ENABLEAGAIN() {
  if (!hasRunDown(cooldown) || !end.cleared()) return;
  setTouchable(true);
  setReady(true);
  if (auto* melee = player->get<playercombat>(); melee && type == kSword) melee->reseterhand();
}

void buttondisabler::setReady(bool ready) {
  // A sword button gets only the cover, a reload button both the cover and the `interactive`
  // switch, and other types only the switch, so they need no `other`.
  if (auto* button = object().get<Button>(); button && type != kSword) button->interactive = ready;
  if (type == kSword || type == kMainGunReload || type == kPistolReload) other->setActive(!ready);
}

void buttondisabler::setTouchable(bool touchable) {
  if (auto* surface = object().get<Image>()) surface->touchable = touchable;
}

}  // namespace shabgard

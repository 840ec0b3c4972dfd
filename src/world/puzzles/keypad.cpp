/*
 * Keeps the typed digits in `answer`, copies each change to the display and compares them with the
 * code; once it matches, typing and clearing have no effect.
 */
#include "world/puzzles/keypad.h"

#include "platform/audio/sound.h"
#include "platform/content/sentences.h"
#include "platform/ui/text.h"

namespace shabgard {
namespace {

enum Cue { kKey, kOpened, kRefused };
constexpr std::size_t kCodeLength = 3;

}  // namespace

void KEYLOCK_DIGIT::add(const std::string& digit) {
  if (donebool) return;
  // A fourth digit is refused by sound alone: with 427 showing, typing 5 leaves 427 in place.
  if (showtxt->text.size() == kCodeLength) return locker->playClip(lockersnd[kRefused]);
  enter(answer + digit, kKey);
}

void KEYLOCK_DIGIT::clear() {
  if (!donebool) enter("", kKey);
}

void KEYLOCK_DIGIT::done() {
  if (answer != CorrectANSWER) return enter("", kRefused);
  showtxt->setText(sentence("world/texts", "doorOpen"));
  donebool = true;
  ENDEVENT.fire();
  locker->playClip(lockersnd[kOpened]);
}

void KEYLOCK_DIGIT::enter(std::string digits, int cue) {
  answer = std::move(digits);
  showtxt->setText(answer);
  locker->playClip(lockersnd[cue]);
}

}  // namespace shabgard

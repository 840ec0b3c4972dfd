/*
 * Runs a lock of three dials and, where the level has one, the clue that draws its answer. Each
 * turn of a dial redraws all three and clicks; CHECKER() compares them with the answer and fires
 * the event when all match.
 */
#include "world/puzzles/combination_lock.h"

#include "platform/audio/sound.h"
#include "platform/clock/random.h"
#include "platform/render/sprite.h"
#include "platform/ui/text.h"

namespace shabgard {
namespace {

// These index `lockersnd`, so their order must be that of its clips.
enum Cue { kOpened, kClick, kWrong };
constexpr int kHighestDigit = 9;

}  // namespace

void lockmanager::start() {
  showDials();
  // The clue must have drawn its digits by now. A level without one keeps the answer set on the
  // lock.
  if (const auto* clue = puzzlerand ? find<random_num_puzzle>() : nullptr) {
    ANS1 = clue->a;
    ANS2 = clue->b;
    ANS3 = clue->c;
  }
}

void lockmanager::turn(int& dial, int direction) {
  if (direction > 0) {
    dial = dial >= kHighestDigit ? 0 : dial + 1;
  } else {
    dial = dial <= 0 ? kHighestDigit : dial - 1;
  }
  showDials();
  locker->playClip(lockersnd[kClick]);
}

void lockmanager::showDials() {
  lock1txt->setText(a);
  lock2txt->setText(b);
  lock3txt->setText(c);
}

void lockmanager::CHECKER() {
  const bool right = a == ANS1 && b == ANS2 && c == ANS3;
  if (right) ENDEVENT.fire();
  locker->playClip(lockersnd[right ? kOpened : kWrong]);
}

void random_num_puzzle::start() {
  a = drawDigitOn(*pz1);
  b = drawDigitOn(*pz2);
  c = drawDigitOn(*pz3);
}

int random_num_puzzle::drawDigitOn(const Object& place) const {
  // The upper bound is itself never drawn, hence the + 1 that lets a 9 come up.
  const int digit = randomInt(0, kHighestDigit + 1);
  if (auto* sprite = place.get<Sprite>(); sprite && puzzleadad.has(digit))
    sprite->picture = puzzleadad[digit];
  return digit;
}

}  // namespace shabgard

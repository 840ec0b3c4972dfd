/*
 * Polls a saved count and a fill in every frame to fire delayed events, and lets many overlapping
 * drips raise one bar.
 */
#include "world/puzzles/progress.h"

#include "keys/world.h"
#include "platform/store/preferences.h"
#include "platform/ui/image.h"

namespace shabgard {
namespace {

constexpr int kLetters = 5;
constexpr float kLettersDelay = 1;
constexpr float kFullBarDelay = 2;
constexpr float kDrop = 0.0001f;

}  // namespace

void lettermanager::update() {
  if (prefs().get(keys::lettersFound) >= kLetters) after(kLettersDelay, [this] { thishappend.fire(); });
}

void adad::update() {
  enemyend->setFill(adds);
  if (adds < 1) return;
  after(kFullBarDelay, [this] {
    thishappend.fire();
    removeComponent();
  });
}

Routine fillwait::drip() {
  while (a && a->fill < 1) {
    co_await wait(sec);
    // Other drips may have filled the bar during the wait. With 60 of them running and `sec` at 1,
    // it gains 0.006 a second.
    if (a->fill < 1) {
      a->setFill(a->fill + kDrop);
    } else {
      fill->show();
      a->setFill(0);
      object().hide();
    }
  }
}

}  // namespace shabgard

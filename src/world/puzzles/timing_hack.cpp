/*
 * Swings the active bar while the control is held and judges it on release. The first unsolved bar
 * is the active one, so the solved flags alone decide the order. `activeBar` hands out references
 * to the image and the flags, through which `update` and `judge` change the component's own state.
 */
#include "world/puzzles/timing_hack.h"

#include "platform/audio/sound.h"
#include "platform/ui/image.h"

namespace shabgard {
namespace {

enum Cue { kSolved, kMissed, kComplete };
constexpr Color kSolvedColor{0.4f, 1, 0, 165 / 255.f};

}  // namespace

/// The fields of one bar.
struct hack_manager::Bar {
  int index;
  Image& image;
  float low, high, step;
  bool& solved;
  bool& falling;
};

hack_manager::Bar hack_manager::activeBar() {
  if (!first) return {0, *fill1, fill1_low, fill1_high, adder, first, full1};
  if (!second) return {1, *fill2, fill2_low, fill2_high, adderhard, second, full2};
  return {2, *fill3, fill3_low, fill3_high, adderveryhard, third, full3};
}

void hack_manager::update() {
  if (!pointerDown || ending || allSolved()) return;
  const Bar bar = activeBar();
  const float fill = bar.image.fill;
  // The direction changes only at the ends and holds in between: at 1, a bar with a step of 0.01
  // starts to fall, to 0.99.
  if (fill >= 1 || fill <= 0) bar.falling = fill >= 1;
  bar.image.setFill(bar.falling ? fill - bar.step : fill + bar.step);
}

void hack_manager::fingerUp(const Finger&) {
  pointerDown = false;
  if (ending) return;
  if (!allSolved()) judge(activeBar());
  if (!allSolved()) return;
  ending = true;
  basesnd->playClip(snd[kComplete]);
  END.fire();
}

void hack_manager::judge(const Bar& bar) {
  bar.solved = bar.image.fill >= bar.low && bar.image.fill <= bar.high;
  basesnd->playClip(snd[bar.solved ? kSolved : kMissed]);
  if (bar.solved) {
    bar.image.color = kSolvedColor;
    Spot[bar.index]->hide();
  } else {
    bar.image.setFill(0);
    bar.falling = false;
  }
}

}  // namespace shabgard

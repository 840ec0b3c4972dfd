#pragma once

#include "platform/audio/clip.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer.h"

namespace shabgard {

class Image;
class Sound;

/// The timing hack: a bar swings while this control is held, and must be let go inside its window. Three
/// bars follow each other, each faster than the last.
class hack_manager : public PointerTarget {
 public:
  Ref<Image> fill1, fill2, fill3;
  float fill1_low = 0, fill1_high = 0;  ///< The windows, both ends included.
  float fill2_low = 0, fill2_high = 0;
  float fill3_low = 0, fill3_high = 0;
  float adder = 0.01f, adderhard = 0.015f, adderveryhard = 0.02f;  ///< Each bar's step in a frame.
  bool first = false, second = false, third = false;               ///< The bar is solved.
  bool full1 = false, full2 = false, full3 = false;                ///< The bar is falling.
  bool pointerDown = false;
  bool ending = false;     ///< All three are solved.
  List<Ref<Object>> Spot;  ///< Each bar's marker, until it is solved.
  List<Clip> snd;          ///< Solved, missed, complete.
  Ref<Sound> basesnd;
  Event END;

  void update() override;
  void fingerDown(const Finger&) override { pointerDown = !ending; }
  void fingerUp(const Finger& finger) override;
  EXPOSE(key, fill1, fill2, fill3, fill1_low, fill1_high, fill2_low, fill2_high, fill3_low, fill3_high, adder,
         adderhard, adderveryhard, first, second, third, full1, full2, full3, pointerDown, ending, Spot, snd,
         basesnd, END)

 private:
  struct Bar;
  bool allSolved() const { return first && second && third; }
  Bar activeBar();
  void judge(const Bar& bar);
};

}  // namespace shabgard

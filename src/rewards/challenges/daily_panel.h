#pragma once

#include <cstdint>
#include <initializer_list>

#include "platform/scene/component.h"

namespace shabgard {

class Text;

/// The daily challenge panel: the day's three tasks with their progress, the mark of all three done and
/// the time left. Once the day is over, while it is open, it starts a new day and draws three different
/// challenges. It only shows: the challenge holder judges and pays.
class DAILY_CH : public Component {
 public:
  Ref<Text> text1, text2, text3;  ///< The tasks of slots 0, 1 and 2.
  Ref<Text> textwait;             ///< The time left in the day.
  Ref<Object> done1, done2, done3;  ///< The fills of the progress bars of slots 0, 1 and 2.
  Ref<Object> doneall;              ///< Shown exactly while the day's bonus is paid.
  int a = 0, b = 0, c = 0;          ///< The challenge ids of slots 0, 1 and 2.
  float mstowait = 86'400'000;      ///< The length of a day, in milliseconds.
  std::uint64_t lastWheelSpinned = 0;  ///< When the day began, in ticks of the wall clock.

  void enable() override;
  void update() override;

  /// Draws the challenge of slot 0, then of the others.
  void OnStart();
  void OnStart1();
  void OnStart2();
  /// Lets the game's time run again.
  void NormalTime();

  EXPOSE(text1, text2, text3, textwait, done1, done2, done3, doneall, a, b, c, mstowait, OnStart, OnStart1,
         OnStart2, NormalTime)

 private:
  struct Slot;
  Slot slot(int number);
  void refresh(int number);
  void startNewDay();
  void draw(int number, std::initializer_list<int> taken);
};

}  // namespace shabgard

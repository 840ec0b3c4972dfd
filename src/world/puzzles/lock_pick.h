#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class Sound;

/// The lock pick: four pins bob up and down, and each in turn must be struck while it is in the band. A miss
/// frees the pin before. A pin's height is its object's y, so anchor it by its bottom edge.
class lockpickmanager : public Component {
 public:
  Ref<Object> lockgreen1, lockgreen2, lockgreen3, lockgreen4;  ///< The pins.
  float a = 0, b = 0, c = 0, d = 0;                            ///< Their moves in a frame.
  float aup = 0, bup = 0, cup = 0, dup = 0;                    ///< Their upper turning points.
  float adwn = 0, bdwn = 0, cdwn = 0, ddwn = 0;                ///< Their lower ones.
  Flag a1 = true, b1 = true, c1 = false, d1 = false;           ///< The pin is rising.
  Flag pick1 = false, pick2 = "", pick3 = "", pick4 = "";      ///< "t" set, "f" due, empty not reached.
  List<Ref<Object>> basegreen;                                 ///< Each pin's marker, until it is set.
  Ref<Object> lockpick;
  Ref<Sound> _lock;    ///< A miss.
  Ref<Sound> _unlock;  ///< A hit.
  Event ENDEVENT;

  void update() override;
  /// Strikes the first pin that is due.
  void Lock_open();
  EXPOSE(lockgreen1, lockgreen2, lockgreen3, lockgreen4, a, b, c, d, aup, bup, cup, dup, adwn, bdwn, cdwn,
         ddwn, a1, b1, c1, d1, pick1, pick2, pick3, pick4, basegreen, lockpick, _lock, _unlock, ENDEVENT,
         Lock_open)

 private:
  struct Pin;
  Pin pin(int index);
  void hit(int index);
  void miss(int index);
};

}  // namespace shabgard

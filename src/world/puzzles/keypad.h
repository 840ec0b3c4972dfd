#pragma once

#include "platform/audio/clip.h"
#include "platform/scene/component.h"

namespace shabgard {

class Sound;
class Text;

/// A keypad that opens a door for a code of three digits.
class KEYLOCK_DIGIT : public Component {
 public:
  std::string CorrectANSWER;
  std::string answer;  ///< Typed so far.
  Ref<Text> showtxt;
  bool donebool = false;  ///< The door is open.
  Ref<Sound> locker;
  List<Clip> lockersnd;  ///< Key, opened, refused.
  Event ENDEVENT;

  void add(const std::string& digit);
  void clear();
  /// Tries the code.
  void done();
  EXPOSE(CorrectANSWER, answer, showtxt, donebool, locker, lockersnd, ENDEVENT, add, clear, done)

 private:
  void enter(std::string digits, int cue);
};

}  // namespace shabgard

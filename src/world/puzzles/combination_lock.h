#pragma once

#include "platform/audio/clip.h"
#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace shabgard {

class Sound;
class Text;

/// A lock with three dials of ten digits.
class lockmanager : public Component {
 public:
  int a = 0, b = 0, c = 0;  ///< The dials.
  Ref<Text> lock1txt, lock2txt, lock3txt;
  int ANS1 = 0, ANS2 = 0, ANS3 = 0;  ///< The answer.
  bool puzzlerand = false;           ///< The answer is what the level's `random_num_puzzle` shows.
  Ref<Sound> locker;
  List<Clip> lockersnd;  ///< Opened, click, wrong.
  Event ENDEVENT;

  void start() override;
  // A dial up, and a dial down.
  void ADDTOTX1() { turn(a, 1); }
  void ADDTOTX2() { turn(b, 1); }
  void ADDTOTX3() { turn(c, 1); }
  void NADTOTX1() { turn(a, -1); }
  void NADTOTX2() { turn(b, -1); }
  void NADTOTX3() { turn(c, -1); }
  /// Tries to open it.
  void CHECKER();
  EXPOSE(a, b, c, lock1txt, lock2txt, lock3txt, ANS1, ANS2, ANS3, puzzlerand, locker, lockersnd, ENDEVENT,
         ADDTOTX1, ADDTOTX2, ADDTOTX3, NADTOTX1, NADTOTX2, NADTOTX3, CHECKER)

 private:
  void turn(int& dial, int direction);
  void showDials();
};

/// Draws three digits and shows them somewhere in the level, for a lock to take as its answer.
class random_num_puzzle : public Component {
 public:
  int a = 0, b = 0, c = 0;
  List<Picture> puzzleadad;  ///< The digits 0 to 9.
  Ref<Object> pz1, pz2, pz3;

  void start() override;
  EXPOSE(a, b, c, puzzleadad, pz1, pz2, pz3)

 private:
  int drawDigitOn(const Object& place) const;
};

}  // namespace shabgard

#pragma once

#include "platform/content/codes.h"
#include "platform/scene/component.h"

namespace shabgard {

class Text;

/// The survival wave manager (`WAVEMANAGER`), on the object tagged "WAVE": numbers the waves, sends each from
/// a template (hard ones from the twelfth on), and can start the run in Kaveh's evil form, which lasts a few
/// waves.
class WAVEMANAGER : public Component {
 public:
  static constexpr int kNormalWaves = 13;  ///< Templates drawn from,
  static constexpr int kHardWaves = 11;    ///< and from the twelfth wave on.
  static constexpr int kFirstHardWave = 12;

  int a = 0;                  ///< The hard wave last drawn.
  int b = 0;                  ///< The normal wave last drawn.
  Ref<Object> pldef, plevil;  ///< The hero, and his evil form.
  int changestate = 0;        ///< 2, 6 or 10 while the evil form lasts until wave 3, 7 or 11.
  bool evilkaveh_onOroff = false;
  Ref<Text> wavecounter, wavecounter1;
  int count = 1;        ///< The wave being fought.
  float full = 0;       ///< A copy of the share, for display.
  float addtowave = 0;  ///< The share of the wave cleared.
  Event thishappend;    ///< 5 s after a wave is cleared,
  Event thishappend1;   ///< or this while the evil form is on.
  List<Template> waves;
  List<Ref<Object>> clone;
  List<Template> wavesHARD;
  List<Ref<Object>> cloneHARD;
  Ref<Object> spawnlocation;

  void start() override;
  void update() override;

  /// Sends the wave of `count`.
  void waveloader();
  void addtowaves1() { addtowave += 0.11f; }
  void addtowaves2() { addtowave += 0.2f; }
  void addtowaves5() { addtowave += 0.5f; }
  void addtowaves10() { addtowave += 1.01f; }
  void Reset() { full = addtowave = 0; }

  EXPOSE(a, b, pldef, plevil, changestate, evilkaveh_onOroff, wavecounter, wavecounter1, count, full,
         addtowave, thishappend, thishappend1, waves, clone, wavesHARD, cloneHARD, spawnlocation, waveloader,
         addtowaves1, addtowaves2, addtowaves5, addtowaves10, Reset)

 private:
  void leaveEvilForm();
  Routine announce();
};

/// A wave of survival (`destroywave`), above its enemies: 5 s after they are all down it asks for the next.
class destroywave : public Component {
 public:
  int a = 1;  ///< 1 until the next wave is asked for, 2 while asking, 3 after.
  Ref<Object> wavemng;
  float addtowave = 0;
  float full = 0;
  Event thishappend;  ///< When the 5 s have passed.

  void update() override;

  void addtowaves1() { addtowave += 0.11f; }
  void addtowaves2() { addtowave += 0.2f; }
  void addtowaves5() { addtowave += 0.5f; }
  void addtowaves10() { addtowave += 1.01f; }

  EXPOSE(a, wavemng, addtowave, full, thishappend, addtowaves1, addtowaves2, addtowaves5, addtowaves10)

 private:
  Routine endOfWave();
};

/// An enemy's weight in its wave (`WAVEONDEATH`): 10, 5, 2 or 1 of a weight make a wave. Counted once, when
/// the enemy is down.
class WAVEONDEATH : public Component {
 public:
  Code<"enemy class"> classes = "base";  ///< "base" or "arrow": which controller the enemy has.
  int number = 1;                        ///< 1, 2, 5 or 10.
  Ref<Object> wavemng;

  void update() override;

  EXPOSE(classes, number, wavemng)
};

/// The survival record (`survivalhighscore`): the wave being fought, and the best wave reached.
class survivalhighscore : public Component {
 public:
  Ref<Text> plname;
  Ref<Object> wavemng;
  int thisroundrecord = 0;
  int alltimerecord = 0;
  Ref<Text> recnow, alltimerec;

  void start() override;
  void update() override;

  EXPOSE(plname, wavemng, thisroundrecord, alltimerecord, recnow, alltimerec)
};

}  // namespace shabgard

#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class Text;

/// The stake screen of the fight club (`choice_counter`): the player stakes 10 or 20 coins of the second
/// purse, once a visit. It also marks how the first two turns of the story went.
class choice_counter : public Component {
 public:
  static constexpr int kSmallStake = 10, kBigStake = 20;

  Ref<Object> PATH1_RESULT_G, PATH1_RESULT_B;                  ///< Hidden by the choice made.
  Ref<Object> PATH2_RESULT_G, PATH2_RESULT_B, PATH2_RESULT_D;  ///< Shown by the choice made.
  Ref<Object> PATH3_RESULT_G, PATH3_RESULT_B, PATH3_RESULT_D;
  Ref<Object> Path10c_FClock;  ///< Over the small stake, when the purse cannot pay it;
  Ref<Object> Path20c_FClock;  ///< over the big one.
  int coin = 0;                ///< The purse as the screen opened.

  void start() override;

  void coinsmall() { stake(kSmallStake, "small"); }
  void coinbig() { stake(kBigStake, "med"); }

  EXPOSE(PATH1_RESULT_G, PATH1_RESULT_B, PATH2_RESULT_G, PATH2_RESULT_B, PATH2_RESULT_D, PATH3_RESULT_G,
         PATH3_RESULT_B, PATH3_RESULT_D, Path10c_FClock, Path20c_FClock, coin, coinsmall, coinbig)

 private:
  void stake(int coins, std::string_view size);
  bool staked_ = false;
};

/// The fight club (`fightclub_manager`): five bouts, one opponent each. Winning all five pays twice the
/// stake; the hero's fall loses the stake. Scene events lead from bout to bout and out.
class fightclub_manager : public Component {
 public:
  static constexpr int kBouts = 5;

  Ref<Object> dashcircle, dash3;   ///< Shown with the dash skills of rank 8,
  Ref<Object> dashcircle2, dash4;  ///< 10
  Ref<Object> dashcircle3, dash5;  ///< and 12.
  Ref<Object> kick;                ///< Shown with the kick skill.
  Ref<Object> blackscreen;
  Event thishappend;   ///< 4 s after a bout is won.
  Event endevent;      ///< After the last bout is won.
  Event endloseevent;  ///< After the hero has fallen.
  Ref<Text> wavecounter;
  int count = 1;  ///< The bout, 1 to 5; 6 once all are won.
  List<Template> opponents;
  Ref<Object> spawnlocation;

  void start() override;
  void update() override;

  /// Sends the opponent of this bout, or after the last one pays the prize.
  void waveloader();
  /// The bout's opponent is beaten.
  void addtowaves10();
  /// The hero is beaten. Acts once.
  void lose();

  EXPOSE(dashcircle, dash3, dashcircle2, dash4, dashcircle3, dash5, kick, blackscreen, thishappend, endevent,
         endloseevent, wavecounter, count, opponents, spawnlocation, waveloader, addtowaves10, lose)

 private:
  void win();
  bool heroSeen_ = false;
  bool over_ = false;
};

}  // namespace shabgard

#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class Text;

/// The horde stage manager (`WAVE_MNG`): runs one horde run. It places one environment of enemies after
/// another, sums the share of the wave that each dying enemy reports, and every fourth cleared wave hands
/// over to the perk choice, which asks for the next environment once the player has chosen.
class WAVE_MNG : public Component {
 public:
  static constexpr int kWavesBetweenPerks = 4;
  static constexpr int kNormalEnvironments = 30;  ///< Those of a run that come from the normal list.

  Event sndlow;                                      ///< The perk choice opens.
  Event sndback;                                     ///< The perk choice has closed.
  Ref<Text> highscoretxt, highscoretxt2, killscore;  ///< At the end: the score, the best score, the kills.
  Ref<Text> counter;                                 ///< During the run: the score.
  int a = 0;                                         ///< The environment last drawn.
  int b = 0;                                         ///< Environments placed in this run.
  float hordenextphase = 0;                          ///< The share of the wave cleared.
  int wave = 0;                                      ///< Waves cleared in this run.
  int wavegoodperk = kWavesBetweenPerks;             ///< The wave that opens the next perk choice.
  List<Template> ENVs;                               ///< Normal environments,
  List<Ref<Object>> clone;                           ///< and the last copy of each.
  List<Template> ENHard;                             ///< Hard ones, after the first thirty,
  List<Ref<Object>> CloneHard;                       ///< and their copies.
  Ref<Object> player;
  Ref<Object> SCORE_SHOW;
  Ref<Object> CR_Point;  ///< Where each environment is placed.

  void start() override;

  /// Places the next environment and counts it in the score.
  void Create_Env();
  /// Adds a dying enemy's share; a whole wave brings the next environment or the perk choice.
  void ADDER(float share);
  /// Fills the texts of the end of the run.
  void ending();
  void SNDBK() { sndback.fire(); }

  EXPOSE(sndlow, sndback, highscoretxt, highscoretxt2, killscore, counter, a, b, hordenextphase, wave,
         wavegoodperk, ENVs, clone, ENHard, CloneHard, player, SCORE_SHOW, CR_Point, Create_Env, ADDER,
         ending, SNDBK)

 private:
  void endRegularWave();
};

/// The score of one horde enemy (`getpoint`), which its death reports.
class getpoint : public Component {
 public:
  float classpoint = 0;  ///< Its share of a wave.

  /// Counts the kill, and adds the share to the horde's wave when the scene has a horde.
  void Point_Add();

  EXPOSE(classpoint, Point_Add)
};

}  // namespace shabgard

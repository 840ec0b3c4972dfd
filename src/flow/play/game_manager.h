#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class Walker;

/// Runs one play of a level or a mode: resumes at a checkpoint, ends once, reloads. Scene events hold and
/// release the hero through it.
class gamemanager : public Component {
 public:
  Flag surv;            ///< Horde or survival: the end of play records the best score.
  Flag makhfi;          ///< A stealth mission, played by the stealth hero.
  Ref<Object> mainsnd;  ///< Falls silent at the end of play.
  bool gamehasended = false;
  Ref<Object> losepanel;
  std::string LEVEL;  ///< The level's key, as "level7"; empty outside the campaign.
  float restartDelay = 1;
  Ref<Object> player;           ///< The hero, as last held or released.
  Ref<Object> button_anything;  ///< The control that `buttonsizechange` restores.
  Event Middle;                 ///< The level resumes at its first checkpoint.
  Event Middle2;                ///< The level resumes at its second checkpoint.

  void start() override;

  /// Shows the lose panel and, after `restartDelay`, starts the scene again.
  void endgame();
  void restart();
  /// Holds the hero still and lowers his aim.
  void PLSTOP();
  /// Lets the hero move again.
  void PLMOVE();
  void buttonsizechange() { button_anything->setScale({1, 1}); }

  EXPOSE(surv, makhfi, mainsnd, gamehasended, losepanel, LEVEL, restartDelay, player, button_anything, Middle,
         Middle2, endgame, restart, PLSTOP, PLMOVE, buttonsizechange)

 private:
  void resumeAtCheckpoint();
  void recordBestScore();
  /// The normal hero or the stealth hero, whichever plays.
  Walker* lookUpHero();
};

}  // namespace shabgard

#pragma once

#include "platform/scene/component.h"

namespace shabgard {

/// The pause controller on a level's canvas: toggles the pause panel, opens the panels that it offers,
/// raises toasts and leaves for the menu. Only horde and survival stand still behind the panel. A player who
/// turns from the game finds it paused.
class backbtn : public Component {
 public:
  Flag startmenu;      ///< The scene pauses into `START` instead of `bpanel`.
  Flag surv;           ///< Horde or survival: pausing stops the game's time.
  Ref<Object> bpanel;  ///< The pause panel.
  Template Skill;      ///< The skill panel.
  Ref<Object> Skill1;  ///< The panel created last.
  Ref<Object> START;   ///< The start panel.
  Template Challenge;  ///< The challenge panel.
  Template secret;     ///< The toast.
  int a = 0;           ///< The back key acts only while this is 0.

  void update() override;

  /// Toggles the panel.
  void Pause();
  /// The on-screen pause button.
  void UIPAUSE();
  void Simple_PAUSE();
  void startshower();
  void Skillshow() { open(Skill); }
  void CHALLENGESHOW() { open(Challenge); }
  /// Applies newly bought skills to the hero.
  void Skill_Set();
  /// Lets time run and the back key work again.
  void NormalTime();
  /// Leaves for the menu.
  void Exit();
  /// Raises the toast for an "item", a "quest" or a "challenge"; anything else repeats the last one.
  void Secretshow(std::string_view news);

  EXPOSE(startmenu, surv, bpanel, Skill, Skill1, START, Challenge, secret, a, Pause, UIPAUSE, Simple_PAUSE,
         startshower, Skillshow, CHALLENGESHOW, Skill_Set, NormalTime, Exit, Secretshow)

 private:
  void open(const Template& panel);
  bool pauseShown() const;

  std::string_view toastText_;
};

/// Passes commands to the pause controller for controls that cannot refer to it, such as spawned panels.
class startmng : public Component {
 public:
  Ref<backbtn> back_btn;

  void start() override;

  void pause_command() { relay(&backbtn::Pause); }
  void skill_command() { relay(&backbtn::Skillshow); }
  void challenge_command() { relay(&backbtn::CHALLENGESHOW); }
  void normal_command() { relay(&backbtn::NormalTime); }
  void exit_command();

  EXPOSE(back_btn, pause_command, skill_command, challenge_command, normal_command, exit_command)

 private:
  void relay(void (backbtn::*command)());
};

}  // namespace shabgard

#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class SceneFader;
class Sound;

/// The menu's buttons that begin the campaign, quit, and lead back to the menu.
class mainmenu : public Component {
 public:
  std::string nextlevel = "LVL2";  ///< The scene that `playgame` opens.
  int leveltounlocked = 2;         ///< How many buttons of the plain level selector it opens.
  Ref<SceneFader> SCENEFADER;

  void playgame();
  void quitgame();
  /// Goes to the menu.
  void mainmenu1();

  EXPOSE(nextlevel, leveltounlocked, SCENEFADER, playgame, quitgame, mainmenu1)
};

/// Answers the back key in a menu by showing one panel and hiding another.
class backbtnmenu : public Component {
 public:
  Ref<Object> panelActive;
  Ref<Object> panelDActive;
  Ref<Sound> AUDIO;

  void update() override;

  EXPOSE(panelActive, panelDActive, AUDIO)
};

/// Keeps `page` hidden while any of the `screens` is open over it, so that it costs nothing to draw and
/// does not answer the back key that closes that screen.
class HiddenBehind : public Component {
 public:
  Ref<Object> page;
  List<Ref<Object>> screens;

  void lateUpdate() override;

  EXPOSE(page, screens)
};

}  // namespace shabgard

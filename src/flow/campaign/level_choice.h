#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class Button;
class SceneFader;

/// The menu's continue button, which leads straight into the level entered last.
class continue_level : public Component {
 public:
  std::string levelname;  ///< That level's key, as "level7".
  Ref<Object> button_continue;
  std::string levelload;  ///< Its scene; empty when the key names no level.

  void start() override;

  void load();

  EXPOSE(levelname, button_continue, levelload, load)

 private:
  void aimAtLastLevel();
};

/// A plain row of level buttons, of which the first `levelreached` can be pressed.
class levelselector2 : public Component {
 public:
  Ref<SceneFader> fader;
  List<Ref<Button>> levelbuttons;

  void start() override;

  /// Goes to the scene of that name.
  void select(std::string levelname);

  EXPOSE(fader, levelbuttons, select)
};

}  // namespace shabgard

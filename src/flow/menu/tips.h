#pragma once

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace shabgard {

class Text;

/// The main menu's tip panel. It goes round the rows of `tables/flow/tips.yaml`, from a random one.
class manupanelcode : public Component {
 public:
  Ref<Object> basepic;                                 ///< Holds the tip's image.
  Ref<Object> basetxt;                                 ///< Holds the tip's text.
  Ref<Object> BT0, BT1, BT2, BT3, BT4, BT5, BT6, BT7;  ///< Each tip's button.
  List<Picture> sprpic;                                ///< Each tip's picture.
  int a = 0;                                           ///< The tip shown.
  int b = 0;                                           ///< 1 while the next tip is waited for.

  void start() override;
  void update() override;
  void disable() override;

  EXPOSE(basepic, basetxt, BT0, BT1, BT2, BT3, BT4, BT5, BT6, BT7, sprpic, a, b)

 private:
  Routine advance();
  void showTip(int tip);
};

/// A random line of advice on the pause panel, changed every five seconds.
class PAUSE_MENUCHAT : public Component {
 public:
  List<std::string> tx1;  ///< The lines.
  Ref<Text> GameChat;
  int a = 0;  ///< The line shown.

  void enable() override;

  void Chat();

  EXPOSE(tx1, GameChat, a, Chat)
};

}  // namespace shabgard

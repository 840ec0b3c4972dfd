#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class Text;

/// A ticker of townsfolk's talk: a random line every eight seconds of real time.
class world_chatFA : public Component {
 public:
  List<std::string> tx1;  ///< The lines.
  Ref<Text> GameChat;
  int numberOfMessages = 14;  ///< Lines are drawn from 1 up to but not including this.
  int message = 0;            ///< The line drawn, from 1.
  Flag a = true;              ///< A line has been drawn and is not shown yet.

  void enable() override;

  /// Ends the ticker; its last line stays.
  void DESTROYER() { removeComponent(); }

  EXPOSE(tx1, GameChat, numberOfMessages, message, a, DESTROYER)

 private:
  Routine tick();
};

}  // namespace shabgard

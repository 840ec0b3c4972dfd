#pragma once

#include "flow/story/cast.h"

namespace shabgard {

/// One line of a script. With no `who`, whoever spoke last goes on.
struct SpokenLine {
  CastMember who;
  std::string text;
  EXPOSE(who, text)
};

/// Goes through the lines of a conversation, from the first each time that it is shown.
class Script : public Component {
 public:
  List<SpokenLine> lines;
  /// The last of them stands in for anybody who has no portrait of his own among them.
  List<Ref<Portrait>> portraits;
  Ref<Text> words;
  bool timed = false;  ///< A line passes by itself, once there has been time to read it.
  float pause = 0;     ///< Seconds that a line stays at the least.
  Event turned;        ///< For each line but the first, with its index.
  Event ended;
  int line = 0;

  void enable() override;
  void next();

  EXPOSE(lines, portraits, words, timed, pause, turned, ended, line, next)

 private:
  Routine say();
  void pointOut(const CastMember& who);

  bool listening_ = false;
};

}  // namespace shabgard

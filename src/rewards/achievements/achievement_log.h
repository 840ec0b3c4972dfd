#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class Image;
class Text;

/// The achievement log: a mark on every achievement reached, and the ninth season's progress. It reads the
/// store once, when the panel is first shown in its scene, and pays nothing.
class Quest_done : public Component {
 public:
  List<Ref<Object>> GNRL;   ///< Marks of the general achievements, by number.
  List<Ref<Object>> KILL;   ///< Marks of the kill achievements, by number.
  List<Ref<Image>> SEASON;  ///< The season's bar, an image left alone, and its mark.
  int a1 = 0;               ///< The season's kills, as last read.
  Ref<Text> seasoncount1;

  void start() override { OnStart(); }
  void OnStart();

  EXPOSE(GNRL, KILL, SEASON, a1, seasoncount1, OnStart)
};

}  // namespace shabgard

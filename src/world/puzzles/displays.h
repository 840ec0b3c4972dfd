#pragma once

// The two puzzles that stand in the level itself, with no screen of their own.

#include "platform/scene/component.h"

namespace shabgard {

class Box;

/// A dial that turns while the hero stands in this zone, and lights a lamp within a window of angles.
class onenterchangepos : public Component {
 public:
  Ref<Object> obj;       ///< The dial.
  Ref<Object> obj1;      ///< The lamp.
  float MN = 0, MX = 0;  ///< The window, in degrees from 0 to 360.
  float holder = 0;      ///< The dial's angle in the last frame.
  std::string A;         ///< The tag of who can turn it.
  Ref<Box> boxy;         ///< The zone.

  void start() override;
  void update() override;
  void triggerStay(Shape& other) override;
  /// Stops the dial for good.
  void MatchUp();
  EXPOSE(obj, obj1, MN, MX, holder, A, boxy, MatchUp)
};

/// A display that shows its pictures in turn.
class PUZZLE_MONITOR : public Component {
 public:
  List<Ref<Object>> objects;
  int max = 3;  ///< How many of them take part.
  int a = 0;    ///< The one shown.
  int b = 0;    ///< The first that the next turn hides.

  /// Shows the next one.
  void ADDERPUZZLE();
  EXPOSE(objects, max, a, b, ADDERPUZZLE)
};

}  // namespace shabgard

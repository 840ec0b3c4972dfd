#pragma once

#include <optional>
#include <vector>

#include "platform/core/bounds.h"
#include "platform/scene/component.h"

namespace shabgard {

/// A panel of words: a radio line, a talk, a sign's bubble, a toast, a notice. While several show, none
/// covers another. Each frame they are placed by rank: one that would cover a panel of higher rank, or the
/// hero, moves up or down out of the way, staying on the screen above the controls; where there is no room
/// it waits unseen until there is. A panel that keeps its place lets the hero show through it.
class TextPanel : public Component {
 public:
  int rank = 0;        ///< Of two panels in one place, the higher keeps it.
  bool moves = false;  ///< Gives way to higher ranks; else holds its place.

  void lateUpdate() override;
  void disable() override;

  /// Whether it shows now, where it is: the others have been kept off it.
  bool showing() const { return showing_; }
  /// Its box on the screen, in pixels from the lower left corner; nothing while it is hidden.
  std::optional<Bounds> onScreen() const;

  EXPOSE(rank, moves)

 private:
  static void placeAll();
  void giveWay(std::vector<Bounds>& taken, const Bounds& hero);
  void keepPlace(std::vector<Bounds>& taken, const Bounds& hero);
  void moveBy(Vec2 units);
  void setSeen(float alpha);

  Vec2 shift_;  ///< How far it has moved from its own place, in its object's units.
  bool showing_ = true;
};

}  // namespace shabgard

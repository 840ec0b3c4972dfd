#pragma once

#include <sstream>

#include "drive/driver.h"

namespace shabgard {

struct DrawList;

/// The shipped `ground` fixture with the hero firing his main gun, turning now and then, among live enemies
/// from the shipped horde templates, spawned as the game spawns them, who chase him from both sides.
class FightScene {
 public:
  static constexpr int kFramesPerSecond = 120;

  /// With `deathless`, the enemies' health is topped up, so that the fight keeps its size without
  /// replacements; otherwise those who fall are replaced by new ones.
  FightScene(int enemies, bool deathless);

  /// One frame, with its draw list.
  const DrawList& frame();
  /// Whether `topUp` is due, which a benchmark leaves out of its timing.
  bool dueForTopUp() const;
  /// The hero's health and rounds, the enemies' health if deathless, and new enemies for the fallen.
  void topUp();
  /// Pictures that were not in the atlas when the fight began, rasterised now as a window would.
  int rasteriseNew();

  int spawned() const { return spawned_; }
  /// Of the enemies, at the last top-up.
  int live() const { return live_; }

 private:
  void spawn(int index);

  int enemies_;
  bool deathless_;
  std::ostringstream sink_;
  Driver driver_;
  long long frame_ = 0;
  int spawned_ = 0;
  int live_ = 0;
};

}  // namespace shabgard

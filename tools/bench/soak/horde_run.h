#pragma once

#include <sstream>

#include "drive/driver.h"

namespace shabgard {

/// The shipped horde mode, reached from the menu as a player reaches it, with a hero who cannot be hurt. He
/// fires his main gun ten times a second at the nearer side, and turns to face it; every perk choice is
/// answered by a card, so that stage after stage comes as in the game.
class HordeRun {
 public:
  static constexpr int kFramesPerSecond = 60;

  HordeRun();

  /// One frame, drawn as a window would draw it; gives the pictures that it rasterised.
  int frame();

  /// Of the run's score: the stages placed.
  int stages() const;
  /// Of the run's score: the enemies killed.
  int kills() const;
  int perksChosen() const { return perksChosen_; }

 private:
  void keepTheHeroStanding();
  void faceTheNearerEnemy();
  void answerThePerkChoice();

  std::ostringstream sink_;
  Driver driver_;
  long long frame_ = 0;
  int perksChosen_ = 0;
};

}  // namespace shabgard

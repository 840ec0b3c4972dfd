#pragma once

#include <map>
#include <string>
#include <string_view>

#include "campaign/bot/way_finding.h"
#include "drive/driver.h"

namespace shabgard {
class Walker;
}

namespace shabgard::bot {

/// Plays a level as a player would, with the stick and the buttons. He cannot be hurt, but a pit or a
/// clock ends him. He finds his own way, cuts down who stands in it and taps through conversations; what
/// takes more wit than that is written in the level's route, which docs/playthroughs.md describes.
class Player {
 public:
  /// With a `shotFolder`, he leaves a screenshot there every few seconds.
  Player(Driver& driver, std::string shotFolder) : driver_(driver), shotFolder_(std::move(shotFolder)) {}

  /// Follows the route, if `tests/campaign/routes/` has one of that name, then leaves by the exit.
  /// Throws when he dies or gets stuck.
  void finishLevel(const std::string& name);

  float secondsPlayed() const { return seconds_; }
  /// What a hero who could be hurt would have lost.
  float harmTaken() const { return harm_; }

 private:
  // route.cpp
  void followLine(std::string_view text);
  Vec2 readPlace(Line& line) const;
  void waitUntil(std::string_view expectation);
  void awaitRide(const std::string& name, Vec2 place);
  void waitForPlace(const std::string& name, Vec2 place);

  // player.cpp
  void frame();
  void run(const std::string& command);
  void afterFrames();
  bool tapIfShown(std::string_view name);
  bool attendToTalk();
  void goTo(Vec2 goal);
  bool perform(const Move& move);
  bool walkTo(const Move& move);
  void leap(const Move& move);
  void steerTo(float x);
  bool strikeNearby();
  void fight(float range);
  Walker& hero() const;
  Vec2 feet() const;
  float runSpeed() const;
  bool grounded() const;
  [[noreturn]] void giveUp(std::string_view why) const;

  // Thrown to end whatever he is doing.
  struct HeroGone {};  ///< Into the exit, or there is none on foot.
  struct LevelLeft {};

  Driver& driver_;
  std::string shotFolder_;
  std::string level_;
  Ref<Object> sceneMark_;  ///< Goes with the scene.
  int answer_ = 0;
  double startedAt_ = 0;
  float seconds_ = 0;
  float harm_ = 0;
  int shots_ = 0;
  std::map<std::string, Vec2> awaited_;  ///< Where each object was last awaited: a lift's lower stop.
};

}  // namespace shabgard::bot

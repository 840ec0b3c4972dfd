#pragma once

#include <string>
#include <vector>

#include "platform/clock/random.h"
#include "platform/store/key.h"
#include "support/game_test.h"

namespace shabgard {

/// Every purse that a price is paid from.
extern const std::vector<IntKey> kPurses;

/// How long a walk is: its short form, or with LONG_WALKS set in the environment its long one.
int walkLength(int shortForm, int longForm);

/// The game played by a careless hand: seeded random taps on whatever a finger can press, pushes of the
/// stick and the back key, with the rules that hold whatever is pressed checked after each of them.
class WanderTest : public GameTest {
 protected:
  /// Every scene that the game ships, in a stable order.
  std::vector<std::string> shippedScenes();
  /// Opens the scene and then acts `actions` times on it or wherever it leads.
  void wander(const std::string& scene, int actions, std::uint64_t seed);
  /// One random action, then the checks.
  void act(Random& random);
  /// No purse below zero, and a way out of every screen.
  void checkRules(const std::string& after);
};

}  // namespace shabgard

/*
 * Turns seeded random numbers into touches on the running game and checks its rules after each.
 * `wander` opens a scene and repeats `act`, which draws an action, lets frames pass and hands a
 * description of it to `checkRules` for the failure message. The draws must keep their order and
 * number for a seed to replay the same walk.
 */
#include "sturdiness/wander.h"

#include <cstdlib>
#include <sstream>

#include "drive/controls.h"
#include "keys/rewards.h"
#include "platform/input/input.h"
#include "platform/scene/lookup.h"
#include "platform/scene/object.h"
#include "platform/scene/scenes.h"
#include "platform/store/preferences.h"

namespace shabgard {
namespace {

/// How long a screen may show nothing to press (a fade, a loading screen, a story's line) before it counts
/// as a dead end.
constexpr int kPatientFrames = 60 * 20;
constexpr long long kWanderingFinger = 7;

}  // namespace

const std::vector<IntKey> kPurses = {keys::coins,       keys::gems,      keys::orbs,
                                     keys::skillPoints, keys::campCoins, keys::achievementGems,
                                     keys::eventTokens};

// Only the variable's presence counts, so an empty value also gives the long form.
int walkLength(int shortForm, int longForm) { return std::getenv("LONG_WALKS") ? longForm : shortForm; }

std::vector<std::string> WanderTest::shippedScenes() {
  std::vector<std::string> names;
  std::istringstream lines(play("list scenes"));
  for (std::string name; std::getline(lines, name);) names.push_back(name);
  return names;
}

void WanderTest::wander(const std::string& scene, int actions, std::uint64_t seed) {
  SCOPED_TRACE("from " + scene + ", seed " + std::to_string(seed));
  play("scene " + scene);
  Random random(seed);
  // A failed ASSERT leaves only the function it stands in, so the loop has to ask whether one has
  // failed.
  for (int i = 0; i < actions && !testing::Test::HasFatalFailure(); ++i) act(random);
}

void WanderTest::act(Random& random) {
  std::string done;
  const int choice = random.between(0, 10);
  // Of the draws 0 to 9, seven are taps, two push the stick and one is the back key.
  if (choice < 7) {
    const std::vector<std::string> buttons = pressableControls();
    if (!buttons.empty()) {
      const std::string& button = buttons[random.between(0, static_cast<int>(buttons.size()))];
      done = "a tap on " + button;
      try {
        const Vec2 at = aimAt({button});
        for (const auto kind : {InputEvent::Kind::FingerDown, InputEvent::Kind::FingerUp}) {
          input().push({.kind = kind, .finger = kWanderingFinger, .at = at});
          frames(random.between(1, 4));
        }
      } catch (const std::exception&) {
        done += ", which was out of reach";
      }
    }
  } else if (choice < 9) {
    if (findByTag("joystick")) {
      done = "a push of the stick";
      play("stick " + std::to_string(random.between(-1.f, 1.f)) + " " +
           std::to_string(random.between(-1.f, 1.f)));
      frames(random.between(5, 60));
      // Centred again, or the push would last into the actions that follow.
      play("stick 0 0");
    }
  } else {
    done = "the back key";
    play("key back");
  }
  frames(random.between(1, 30));
  checkRules(done.empty() ? "waiting" : done);
}

void WanderTest::checkRules(const std::string& after) {
  const std::string where = "in " + scenes().currentName() + ", after " + after;
  for (const IntKey& purse : kPurses) ASSERT_GE(prefs().get(purse), 0) << purse.name() << ' ' << where;
  // Frames run only while nothing can be pressed; 1200 of them, 20 seconds at 60 a second, end the
  // patience.
  for (int waited = 0; pressableControls().empty(); ++waited) {
    ASSERT_LT(waited, kPatientFrames) << "nothing to press " << where;
    frames(1);
  }
}

}  // namespace shabgard

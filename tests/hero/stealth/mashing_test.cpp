/*
 * Mashes the stealth hero's keys with a seeded random source and then checks that he still stands,
 * runs and walks normally. Each round of one test mashes, settles and measures the same hero, so
 * trouble that builds up over rounds shows too. The seed is the test parameter, which lets a
 * failing run be repeated.
 */
#include <gtest/gtest.h>

#include "hero/stealth/stealth_hero.h"
#include "keys/hero.h"
#include "keys/layers.h"
#include "platform/animation/animator.h"
#include "platform/clock/random.h"
#include "platform/content/reading.h"
#include "platform/input/input.h"
#include "platform/store/preferences.h"
#include "support/game_test.h"

namespace shabgard {
namespace {

/// Every control of the stealth hero, mashed at random, always lets go of him in the end.
class StealthMashing : public GameTest, public testing::WithParamInterface<int> {
 protected:
  static makhfi_script& hero() { return *find<makhfi_script>(); }

  void mash(Random& random, int frameCount) {
    // C stands twice, so it is drawn in two of nine picks.
    static const char* const kKeys[] = {"A", "D", "W", "S", "Space", "C", "C", "J", "G"};
    for (int frame = 0; frame < frameCount; ++frame, frames(1)) {
      // Repeats with a chance of one in four, so a frame may bring several key changes or none.
      while (random.between(0, 4) == 0) {
        setKey(kKeys[random.between(0, static_cast<int>(std::size(kKeys)))], random.between(0, 2) == 0);
      }
      if (random.between(0, 300) == 0) play("call makhfi_script.getdown");
    }
    // A key still held would keep steering him through the checks.
    for (const char* key : kKeys) setKey(key, false);
  }

  static void setKey(const std::string& name, bool down) {
    using enum InputEvent::Kind;
    input().push({.kind = down ? KeyDown : KeyUp, .key = Node(name).as<Key>()});
  }
};

TEST_P(StealthMashing, NeverLeavesHimStuck) {
  play("scene field\nwait 1.2");
  Random random(GetParam());

  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE(round);
    hero().object().setPosition({});
    mash(random, 240);
    play("wait 2");
    // Crouching is a proper way to end a round, so he stands up before his speed is compared.
    if (hero().isCrouching()) play("tap Crouch\nwait 0.5");
    ASSERT_EQ(hero().object().layer(), layers::kHero);
    ASSERT_EQ(hero().runspeed, 220) << hero().animator->state;

    const float from = hero().object().position().x;
    play("stick 1 0\nwait 1\nstick 0 0");
    ASSERT_GT(hero().object().position().x - from, 8);
  }
  // The product is zero if either count is, so both jumps and mines must have happened.
  EXPECT_GT(prefs().get(keys::jumps) * prefs().get(keys::minesDropped), 0) << "the keys did nothing";
}

INSTANTIATE_TEST_SUITE_P(Seeds, StealthMashing, testing::Range(0, 4));

}  // namespace
}  // namespace shabgard

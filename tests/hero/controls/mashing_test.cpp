/*
 * Presses random keys for many rounds and then checks that the hero can still stand, run and fight
 * normally. Each round starts at the origin, mashes, lets go of everything, waits, and compares
 * layer, animation and running distance with those of an idle hero. The parameter picks the sword
 * and the gun and also seeds the random numbers, so every instance has its own sequence.
 */
#include "hero/hero_test.h"
#include "keys/hero.h"
#include "keys/layers.h"
#include "platform/animation/animator.h"
#include "platform/clock/random.h"
#include "platform/content/reading.h"
#include "platform/input/input.h"
#include "platform/store/preferences.h"

namespace shabgard {
namespace {

class Mashing : public HeroTest, public testing::WithParamInterface<int> {
 protected:
  /// Presses and releases the keys of all controls at random, and lets go of them all at the end.
  void mash(Random& random, int frameCount) {
    // J and 3 are listed more than once, so they are drawn more often than the rest.
    static const char* const kKeys[] = {"A", "D", "W", "Space", "J", "J", "J", "K", "L", "Q", "E",
                                        "R", "C", "F", "G",     "V", "1", "2", "3", "3", "4"};
    for (int frame = 0; frame < frameCount; ++frame, frames(1)) {
      // The loop may change several keys in one frame or none. Upper bounds are excluded, as the
      // index into kKeys requires, so another change follows with a chance of one in four.
      while (random.between(0, 4) == 0) {
        setKey(kKeys[random.between(0, static_cast<int>(std::size(kKeys)))], random.between(0, 2) == 0);
      }
      if (random.between(0, 150) == 0) controller().takedamage(1);
      if (random.between(0, 200) == 0) play("call RAGECOUNTER.AddOnFull");
    }
    // A key still held would keep him busy and spoil the checks that follow.
    for (const char* key : kKeys) setKey(key, false);
  }

  static void setKey(const std::string& name, bool down) {
    using enum InputEvent::Kind;
    input().push({.kind = down ? KeyDown : KeyUp, .key = Node(name).as<Key>()});
  }
};

TEST_P(Mashing, NeverLeavesHimStuck) {
  play(concat("pref int weaponS ", GetParam(), "\npref int weaponR ", GetParam(), "\npref float pl_armor 0"));
  enter("ground");
  place("{tag: GR2, layer: heroZone, Box: {size: [12, 30], trigger: true}}");  // He can crouch here.
  const int lightDamage = melee().lightdmg;
  Random random(GetParam());

  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    hero().setPosition({});
    mash(random, 240);
    play("wait 3");
    // Crouching is a proper way to end a round, but he cannot run from it, so he is made to stand
    // first.
    if (controller().isCrouching()) play("tap Crouch/Face\nwait 0.5");
    ASSERT_EQ(hero().layer(), layers::kHero);
    ASSERT_TRUE(controller().animator->enabled());
    ASSERT_EQ(controller().animator->state, "Idle");

    const float from = hero().position().x;
    play("stick 1 0\nwait 1\nstick 0 0");
    ASSERT_GT(hero().position().x - from, 8);
  }
  // Effects with a timer have to run out before speed and damage are compared with their starting
  // values.
  play("wait 12\nexpect playermovement.runspeed == 160");
  EXPECT_EQ(melee().lightdmg, lightDamage);
  // The product is zero as soon as one factor is, so he must have dashed, jumped and swung.
  EXPECT_GT(prefs().get(keys::dashes) * prefs().get(keys::jumps) * melee().attackdamage, 0)
      << "the keys did nothing";
}

INSTANTIATE_TEST_SUITE_P(EverySword, Mashing, testing::Range(0, 9));

}  // namespace
}  // namespace shabgard

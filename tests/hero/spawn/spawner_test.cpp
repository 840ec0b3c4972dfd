/*
 * Places the hero through a playershow object with spawn options, then checks his position, his
 * facing, and that the hidden rifle and empty magazine give way to an active rifle once UNCHILLER
 * is called.
 */
#include "hero/hero_test.h"

namespace shabgard {
namespace {

using HeroSpawner = HeroTest;

TEST_F(HeroSpawner, PreparesHimForTheLevel) {
  play("scene empty");
  place(
      "{at: [7, 3], playershow: {pl: hero/hero, checkpointdontspawn: f, rot: 180, Chill: t, weps: f, noammo: "
      "t}}");
  frames(2);
  EXPECT_FLOAT_EQ(hero().position().x, 7);
  EXPECT_EQ(controller().facing(), -1);
  play(R"(
    expect playermovement.weapon_Rifle.active == false
    expect playermovement.backweapon.active == false
    wait 1.1
    expect playermovement.mxammo == 0
    call playershow.UNCHILLER
    expect playermovement.weapon_Rifle.active == true)");
}

}  // namespace
}  // namespace shabgard

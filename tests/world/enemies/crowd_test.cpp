#include <cmath>

#include "world/enemies/enemy_test.h"

namespace shabgard {
namespace {

using Crowd = EnemyTest;

// Three swordsmen put on one spot walk at the hero side by side; none stands inside another, and each still
// comes at him.
TEST_F(Crowd, FightersOnOneSpotEaseApartAndStillCome) {
  Enemy& first = meet("swordsman", 25);
  Enemy& second = meet("swordsman", 25);
  Enemy& third = meet("swordsman", 25);
  play("wait 1.5");
  const float a = first.object().position().x, b = second.object().position().x,
              c = third.object().position().x;
  EXPECT_GE(std::abs(a - b), 2);
  EXPECT_GE(std::abs(b - c), 2);
  EXPECT_GE(std::abs(a - c), 2);
  for (const float x : {a, b, c}) EXPECT_LT(x, 25) << "they have come on";
}

// One alone walks as he always did.
TEST_F(Crowd, ALoneFighterIsNotPushed) {
  Enemy& alone = meet("swordsman", 25);
  hero().object().setPosition({-400, 0});
  play("wait 1");
  const float x = alone.object().position().x;
  play("wait 1");
  EXPECT_NEAR(alone.object().position().x, x, 0.01) << "out of the hero's reach, he stands still";
}

}  // namespace
}  // namespace shabgard

/*
 * Checks the angle that a stick's tilt gives, and what a shot does to the aim under each way of
 * aiming.
 */
#include "hero/aim/aim.h"
#include "hero/aim/stick_angle.h"
#include "hero/hero_test.h"

namespace shabgard {
namespace {

TEST(StickAngle, GivesADegreeForEachBand) {
  // An empty result means that the tilt gives no new angle. Such gaps lie between the bands: 0.27
  // gives -66, 0.28 nothing and 0.3 gives -65.
  const std::optional<float> unchanged;
  const std::pair<float, std::optional<float>> cases[] = {
      {0.f, -79},         {0.01f, unchanged}, {-0.01f, unchanged}, {0.04f, -78}, {-0.04f, -80}, {0.27f, -66},
      {0.28f, unchanged}, {0.3f, -65},        {0.5f, -55},         {1.f, -31},   {-1.f, -128}};
  for (const auto& [tilt, angle] : cases) EXPECT_EQ(stickAngle(tilt), angle) << tilt;
}

using HeroAim = HeroTest;

TEST_F(HeroAim, RecoilFollowsTheWayOfAiming) {
  // A larger angle points higher: the kick lifts the aim from -82 to -80.97, and holding AimDown
  // brings it to a stop near -121.
  check({
      {"the buttons' aim is kicked up", "pref string newsystem \"f\"\npref int skill5 3", R"(
         press Fire
         expect Aim_Manager.a == -80.97
         expect playermovement.recoil_new == 0
         hold AimDown
         wait 2
         expect Aim_Manager.a < -120
         expect Aim_Manager.a > -121.1)"},
      {"a stick of its own scatters the shots", "pref string newsystem \"joy\"", R"(
         press Fire
         expect Aim_Manager.a == -82
         expect playermovement.recoil_new != 0)"},
      {"the movement stick has no recoil", "", R"(
         press Fire
         expect Aim_Manager.a == -82
         expect playermovement.recoil_new == 0)"},
  });
}

}  // namespace
}  // namespace shabgard

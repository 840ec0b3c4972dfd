/*
 * Hurts and heals the hero by calling his controller directly or by placing hazards in the level,
 * then reads armour, health and what the screen shows of them. The rows given to check each start
 * from a fresh store, so their numbers don't depend on one another. The hazard test runs in one
 * level from start to end and has to reset health and hide the laser between its two halves.
 */
#include "hero/hero_test.h"

namespace shabgard {
namespace {

using HeroHealth = HeroTest;

TEST_F(HeroHealth, Hits) {
  // Armour that takes a hit takes all of it, with no remainder passed on: 80 against 50 leaves
  // armour 0 and health 100. At 0.5 it no longer counts, so 12.5 comes off health and the bar
  // stands at 0.875. Poison goes straight to health, 100 - 7 = 93, and leaves the armour at 6.
  check({
      {"armour swallows a whole hit", "pref float pl_armor 50\npref string mgs9state \"t\"", R"(
         call playermovement.takedamage 80
         expect playermovement.armor == 0
         expect playermovement.health == 100
         expect count FRAGEXPLO == 1)"},
      {"a remnant of armour stops nothing", "pref float pl_armor 0.5", R"(
         call playermovement.takedamage 12.5
         expect playermovement.armor == 0.5
         expect playermovement.hptxt.text == "87.5"
         expect playermovement.healthbar.fill == 0.875)"},
      {"poison passes armour and shows", "", R"(
         call playermovement.takedamagemohit 7
         expect playermovement.armor == 6
         expect playermovement.hptxt.text == "93")"},
      {"the low-health bonuses come once", "pref string mgs4state \"t\"\npref string mgs5state \"t\"", R"(
         call playermovement.takedamagemohit 70
         call playermovement.takedamagemohit 5
         expect playermovement.armor == 16
         expect playercombat.lightdmg == 30)"},
      {"the immortal sword's perk stops every hit", "pref int weaponS 1\npref float pl_armor 0", R"(
         set playercombat.resetdmg1 11
         call playercombat.LIGHTATTACK
         call playermovement.takedamage 30
         call playermovement.takedamagemohit 30
         expect playermovement.health == 100
         wait 3.1
         call playermovement.takedamage 30
         expect playermovement.health == 70)"},
      {"he dies once, and stays down", "pref float pl_armor 0", R"(
         call playermovement.takedamage 150
         call playermovement.takedamage 10
         call playermovement.takedamagemohit 10
         press Fire
         expect pref int deathcount == 1
         expect gamemanager.gamehasended == true
         expect playermovement.hptxt.text == "0"
         expect playermovement.runspeed == 0
         expect playermovement.ammo == 24)"},
  });
}

TEST_F(HeroHealth, Recovery) {
  check({
      {"health grows back up to the skill's threshold", "pref int skill3 1", R"(
         set playermovement.health 8
         wait 8
         expect playermovement.health == 10)"},
      {"extra lives are spent one at a time", "", R"(
         call playermovement.HealthADDHORDE 1 "set"
         call playermovement.HealthADDHORDE 0 "add"
         call playermovement.HealthADDHORDE 0 "add"
         expect playermovement.health == 120)"},
  });
}

TEST_F(HeroHealth, HazardsHurtUnlessHeEvades) {
  // Without armour every loss shows in health. The evasion has to start before the laser appears.
  play("set playermovement.armor 0\ncall playermovement.getdown");
  Object& laser = place("{tag: Laser, layer: heroZone, Box: {size: 2, trigger: true}}");
  // Health is untouched after 0.9 seconds, and more than 5 is gone half a second later, with the
  // laser in place all along.
  play("wait 0.9\nexpect playermovement.health == 100\nwait 0.5\nexpect playermovement.health < 95");
  // Left visible, the laser could add its own harm to the exact 96 expected below.
  laser.hide();

  play("set playermovement.health 100\npref string mgs20state \"t\"");
  place("{tag: trap, layer: heroZone, Box: {size: 2, trigger: true}}");
  place("{tag: mud, layer: heroZone, Box: {size: 2, trigger: true}}");
  play("wait 0.5\nexpect playermovement.health == 96\nexpect mudshower.mud.active == true");
  // The mud on the screen must clear by itself, although the mud in the level is still there.
  play("wait 4\nexpect mudshower.mud.active == false");
}

}  // namespace
}  // namespace shabgard

/*
 * Runs short scripts in a live level and compares the hero's ammunition, bullets and weapon
 * timings with fixed numbers. The first test writes the preferences itself and enters the ground
 * scene once for each row of its table, and the aiming test reads the velocity of a bullet in
 * flight. The remaining tests hand their rows to check, which restarts, runs the preference lines,
 * enters the scene and only then runs the script. A preference that chooses a gun or a bonus
 * therefore belongs in the part before the level.
 */
#include "armoury/equipped_weapon.h"
#include "hero/controls/fire_button.h"
#include "hero/hero_test.h"
#include "hero/shots/bullet.h"
#include "platform/physics/body.h"
#include "platform/scene/tagged.h"

namespace shabgard {
namespace {

using HeroGuns = HeroTest;

TEST_F(HeroGuns, TheChosenGunAndItsUpgradesDecideEveryNumber) {
  using enum WeaponKind;
  struct Case {
    WeaponKind kind;
    int model, rarity, level;
    int magazine, reserve, bullets;
    float damage, reload, interval;
  };
  // A row gives kind, model, rarity and level, then the magazine, the reserve and the bullets of
  // one press, then damage, reload time and interval. The first row says that main gun 0 at rarity
  // 0 and level 0 holds 24 rounds with 72 in reserve and fires one bullet of 12.
  const Case cases[] = {
      {MainGun, 0, 0, 0, 24, 72, 1, 12, 1.85f, 0.31f},    {MainGun, 0, 1, 0, 24, 80, 1, 13, 1.8f, 0.31f},
      {MainGun, 2, 4, 2, 8, 48, 4, 10.5f, 2.75f, 0.96f},  {MainGun, 3, 4, 0, 5, 28, 1, 54, 2.35f, 1.25f},
      {MainGun, 7, 3, 2, 13, 64, 3, 9.66f, 2.15f, 0.34f}, {Pistol, 2, 4, 1, 7, 68, 2, 9.5f, 0.85f, 0.5f},
      {Pistol, 3, 0, 0, 16, 48, 1, 4, 1.5f, 0.1f},        {Pistol, 7, 4, 2, 28, 132, 1, 9, 1.55f, 0.24f},
      {MainGun, 1, 1, 2, 21, 0, 1, 11, 1.1f, 0.16f},  // A level that is not sold.
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(keys::upgradeLevel(each.kind, each.model, each.rarity, each.level).name());
    prefs().set(keys::weaponModel(each.kind), each.model);
    prefs().set(keys::weaponRarity(each.kind), each.rarity);
    // The same level goes into every slot up to and including kTopSlot, so one row covers the
    // upgrades of all its numbers together.
    for (int slot = 0; slot <= kTopSlot; ++slot) {
      prefs().set(keys::upgradeLevel(each.kind, each.model, each.rarity, slot), each.level);
    }
    // The preferences have to be written by now: the button and the controller read below belong
    // to the level that starts here.
    enter("ground");

    const bool pistol = each.kind == Pistol;
    const GUNFIRE& button = *tagged<GUNFIRE>(pistol ? "reload_pis" : "reload_rif");
    EXPECT_FLOAT_EQ(pistol ? button.pisreloadtime : button.riflereloadtime, each.reload);
    // The button's own Pis flag, not the kind in the row, decides which field holds the interval.
    EXPECT_FLOAT_EQ(button.Pis ? button.semiauto : button.requiredHoldTime, each.interval);
    EXPECT_EQ(pistol ? controller().mxammo_pis : controller().mxammo, each.reserve);

    play(pistol ? "press WEP_P\npress FirePis" : "press Fire");
    frames(1);
    // One press costs one round however many bullets it makes: the third row goes from 8 rounds to
    // 7 while 4 bullets fly.
    EXPECT_EQ(pistol ? controller().ammo_pis : controller().ammo, each.magazine - 1);
    // A wrong count ends the test here, so the next line cannot reach for a bullet when none was
    // fired.
    ASSERT_EQ(std::ssize(all<bullet>()), each.bullets);
    EXPECT_FLOAT_EQ(find<bullet>()->damage, each.damage);
  }
}

TEST_F(HeroGuns, ShotsFlyWhereHeAims) {
  // Steers, gives the aim a second to settle, fires, and reads the direction 0.05 seconds later,
  // while the bullet is still there to be found.
  const auto fire = [&](const std::string& steering) {
    play(steering + "\nwait 1\npress Fire\nwait 0.05");
    return find<bullet>()->object().get<Body>()->velocity().normalized();
  };
  // The stick stays where a script leaves it, so the shot without steering has to come first.
  EXPECT_NEAR(fire("").angle(), 0, 3);
  EXPECT_NEAR(fire("stick 0 0.5").angle(), 25, 3);
  // Aiming back and up mirrors the shot before it: 180 - 25 = 155 degrees.
  EXPECT_NEAR(fire("stick -0.8 0.5").angle(), 155, 3);
}

TEST_F(HeroGuns, Kits) {
  // Bonuses come on top of the gun's own numbers: the first case expects 92 in reserve, which is
  // the 72 of gun 0 plus 20.
  check({
      {"bonuses add to the chosen kit", R"(
         pref int prestige 12
         pref int skill12 4
         pref int skill13 3
         pref int pl_armor_add 4
         pref string mgs3state "t")",
       R"(
         expect playermovement.mxammo == 92
         expect playermovement.mxammo_pis == 37
         expect playermovement.gnammo == 5
         expect playermovement.armor == 15
         expect playermovement.health == 105)"},
      {"the fixed pistol gives its surplus back", "pref int skill13 4", R"(
         expect playermovement.mxammo == 220
         tap PistolSlot
         tap PistolPanel/Fire/Reload
         expect playermovement.ammo_pis == 6
         expect playermovement.mxammo_pis == 34)",
       "ground-first-mission"},
      {"the second hero has her own gun and sword", "pref int weaponR 3", R"(
         hold GunPanel/Fire
         wait 0.3
         release
         expect playermovement.ammo == 58
         expect bullet.damage == 6
         expect playercombat.lightdmg == 34
         expect dash.sec == 1.5)",
       "ground-second-hero"},
      {"an unknown gun has nothing to fire", "pref int weaponR 9",
       "press Fire\nexpect playermovement.ammo == 0"},
  });
}

TEST_F(HeroGuns, Firing) {
  // In the first case the interval is 0.31, so one second of holding gives shots at about 0.31,
  // 0.62 and 0.93. The reload then takes 1.85 seconds: after 1.8 the magazine still shows a full
  // 24 and the reserve 72 - 3 = 69. The fourth shot is due at 1.85 + 0.31 = 2.16, just inside the
  // 2.2 seconds waited in all.
  check({
      {"an automatic gun fires at its interval, and not during a reload", "", R"(
         hold GunPanel/Fire
         wait 1
         expect pref int bulletcountR0 == 3
         call GUNFIRE.reload
         wait 1.8
         expect playermovement.ammo == 24
         expect playermovement.mxammo == 69
         wait 0.4
         expect pref int bulletcount == 4)"},
      {"a pistol ignores a press that comes too soon", "", R"(
         tap PistolSlot
         tap PistolPanel/Fire
         wait 0.1
         tap PistolPanel/Fire
         wait 0.3
         tap PistolPanel/Fire
         wait 0.1
         expect pref int bulletcountpis == 2)"},
      {"an empty gun reloads itself with what is left", "pref string auto_reload \"t\"", R"(
         set playermovement.ammo 1
         set playermovement.mxammo 10
         press Fire
         wait 0.1
         expect playermovement.ammo == 10
         expect playermovement.mxammo == 0)"},
      {"a gun with nothing left to load says so, once in a scene", "", R"(
         set playermovement.ammo 0
         set playermovement.mxammo 5
         press Fire
         expect pref string ammoend != "t"
         set playermovement.ammo 0
         set playermovement.mxammo 0
         press Fire
         press Fire
         expect pref string ammoend == "t"
         expect ammoout.a == 1
         expect text "مهمات تمام شد")"},
      {"the plasma rifle's last round", "pref int weaponR 5\npref string mgs16state \"t\"", R"(
         set playermovement.ammo 1
         call playermovement.DASHR
         press Fire
         wait 0.05
         expect bullet.damage == 42
         expect pref int bulletcountR5LAST == 1)"},
      {"the shield stops the guns, and never keeps the flame alight", "", R"(
         press WEP_FL
         press FireFL
         hold ShieldButton
         press Fire
         press FireFL_OUT
         expect playermovement.ammo == 24
         expect playermovement.weapon_FL_FIRE.active == false)"},
      {"the flamethrower overheats", "", R"(
         press WEP_FL
         call playerlinktocanvas.FlameTOn
         hold FlamePanel/Trigger
         wait 4
         expect playermovement.weapon_FL_FIRE.active == true
         wait 1
         expect HoldClick.heatcontrol.active == true
         expect playermovement.weapon_FL_FIRE.active == false)"},
      {"a shotgun finds more ammunition", "pref int weaponR 2", R"(
         call playermovement.ammoADD 4
         expect playermovement.mxammo == 30
         expect playermovement.mxammo_pis == 31)"},
  });
}

}  // namespace
}  // namespace shabgard

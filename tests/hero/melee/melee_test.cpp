/*
 * Checks the numbers of each sword, how the length of a press picks the swing, and what perks and
 * powers add and take back. Some tests press the controls, so the whole path from button to damage
 * is covered; others call the melee component directly to count swings or bonuses exactly. Many
 * scripts wait past the end of an effect, because a value that is not restored is as wrong as one
 * never raised.
 */
#include "hero/hero_test.h"

namespace shabgard {
namespace {

using HeroMelee = HeroTest;

TEST_F(HeroMelee, TheChosenSwordDecidesItsNumbers) {
  // An upgrade level that does not exist and a sword that does not exist must still give a
  // definite reach, here 3.25 and 0.5.
  check({
      {"the first sword", "", R"(
         expect playercombat.lightdmg == 25
         expect playercombat.heavydmg == 35
         expect playercombat.attackrange == 3.1
         expect playercombat.damagepowerup0 == 18)"},
      {"upgrades", "pref int weaponS 7\npref int weaponS_rarity 4\npref int weaponS7_rarity4_up3 2",
       "expect playercombat.lightdmg == 34\nexpect playercombat.damagepowerup3 == 180"},
      {"a level that is not sold", "pref int weaponS 4\npref int weaponS4_rarity0_up2 2",
       "expect playercombat.attackrange == 3.25"},
      {"an unknown sword", "pref int weaponS 9", "expect playercombat.attackrange == 0.5"},
  });
}

TEST_F(HeroMelee, TheLengthOfAPressChoosesTheSwing) {
  play("tap SwordSlot");
  // The swing changes somewhere between 0.5 and 1.8 seconds and again between 3 and 4.1. The first
  // two results, 25 and 35, are the light and heavy damage of the first sword.
  for (const auto& [seconds, damage] : {std::pair{0.5f, 25}, {1.8f, 35}, {3.f, 35}, {4.1f, 60}, {5.f, 60}}) {
    // The wait after the release lets the swing finish, so that he can move again and the next
    // press starts afresh.
    play(concat("hold Slash\nwait ", seconds, "\nrelease\nwait 2.5"));
    EXPECT_EQ(melee().attackdamage, damage) << seconds;
    EXPECT_GT(controller().runspeed, 0) << seconds;
  }
}

TEST_F(HeroMelee, APressWithinOneFrameIsALightSwing) {
  play("tap SwordSlot");
  // Both messages go straight to the button with no frame between them, the shortest press there
  // can be.
  Object& button = *findByName("Slash");
  button.send("press");
  button.send("release");
  play("wait 0.5\nexpect playercombat.attackdamage == 25\nexpect playermovement.runspeed == 160");
}

TEST_F(HeroMelee, PerksCountTheirOwnSwings) {
  struct Case {
    int sword;
    const char* swing;
    int period, usual, bonus;
  };
  for (const Case& each : {Case{0, "HEAVYATTACK max", 6, 60, 18}, Case{4, "HEAVYATTACK a", 9, 43, 15},
                           Case{5, "LIGHTATTACK", 10, 25, 14}}) {
    play(concat("pref int weaponS ", each.sword));
    enter("ground");
    // Two full periods show that the count starts over: sword 0 deals 60, but 60 + 18 = 78 on
    // swings 6 and 12.
    for (int swing = 1; swing <= 2 * each.period; ++swing) {
      play(concat("call playercombat.", each.swing));
      EXPECT_EQ(melee().attackdamage, each.usual + (swing % each.period == 0 ? each.bonus : 0)) << each.swing;
    }
  }
}

TEST_F(HeroMelee, Powers) {
  // Each power has to undo exactly what it did. Fury ends at once with the change to the gun, 34
  // back to 22, and the reading 7 seconds later shows that nothing is taken off a second time. The
  // horde bonus may pass 60 once, 59 + 3 = 62, and the next call brings it down to 60.
  check({
      {"a kick during a dash lets him go", "", R"(
         call playermovement.DASHR
         press Fire2k
         expect playermovement.runspeed == 0
         wait 0.4
         expect playermovement.runspeed == 160)"},
      {"the blast's wide swing gives the bought reach back", "pref int weaponS 8\npref int skill11 1", R"(
         tap SwordSlot
         tap Power
         wait 0.3
         call playercombat.AtackRangeWider
         expect playercombat.attackrange == 8.75
         wait 1.5
         expect playercombat.attackrange == 3.35)"},
      {"fury ends with a change of weapon", "pref int weaponS 6", R"(
         tap SwordSlot
         tap Power
         wait 1
         expect playercombat.lightdmg == 34
         tap GunSlot
         expect playercombat.lightdmg == 22
         wait 7
         expect playercombat.lightdmg == 22)"},
      {"the dash sword shortens the dash's cooldown", "pref int weaponS 3", R"(
         press Fire2SPower
         tap DashRight
         expect dash.DIS.active == true
         wait 1.3
         expect dash.DIS.active == false)"},
      {"a horde bonus passes its cap once", "", R"(
         set playercombat.lightdmg 59
         call playercombat.Hordedmg 3 "l"
         expect playercombat.lightdmg == 62
         call playercombat.Hordedmg 1 "h"
         expect playercombat.lightdmg == 60)"},
  });
}

TEST_F(HeroMelee, TheStormSwordsFieldShocksByItsBoughtPerk) {
  for (const int perk : {0, 2}) {
    SCOPED_TRACE(perk);
    // Both passes write the same preference, so each begins with a fresh store.
    restart();
    play(concat("pref int weaponS 2\npref int weaponS_rarity 3\npref int weaponS2_rarity3_up3 ", perk));
    // The perk adds its level to the shock: 23 leaves the enemy 77 at level 0, and 25 leaves 75 at
    // level 2.
    enter("ground");
    // The bolts are spent by the time an enemy comes; the field is not.
    play(concat(R"(
      tap SwordSlot
      tap Power
      wait 1.5
      expect BOMBERCODE.attackdamage == )",
                23 + perk, R"(
      spawn enemies/swordsman 8 0
      wait 0.5
      expect EnemyBase.health == )",
                100 - 23 - perk));
  }
}

}  // namespace
}  // namespace shabgard

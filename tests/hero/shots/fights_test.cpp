/*
 * Sets passive enemies at chosen distances, lets the hero use a weapon, and reads how much health
 * each enemy lost. The helper dummy gives every kind the same starting health, so wound yields the
 * damage directly. Most tests also place an enemy who must stay unhurt or check the hero himself,
 * which fixes the reach of a weapon as well as its strength. The shield test is the exception:
 * there the enemies really attack.
 */
#include "hero/hero_test.h"
#include "platform/ui/image.h"
#include "world/enemies/enemy.h"

namespace shabgard {
namespace {

class HeroFights : public HeroTest {
 protected:
  /// An enemy who stands where he is put, and does nothing.
  Enemy& dummy(float x, const char* kind = "swordsman") {
    Enemy& enemy = *Template::named(concat("enemies/", kind)).spawn({x, 0})->get<Enemy>();
    enemy.angerrange = 0;
    frames(2);
    // Health is set last, after the enemy has had two frames, so the count starts at 100 whatever
    // the kind began with.
    enemy.health = kHealth;
    return enemy;
  }

  static float wound(const Enemy& enemy) { return kHealth - enemy.health; }

  static constexpr float kHealth = 100;
};

TEST_F(HeroFights, ABulletStopsAtTheFirstEnemyAndFeedsTheRage) {
  const Enemy &near = dummy(14), &far = dummy(20);
  // The bullet must be gone as well, which shows that it did not fly on towards the second enemy.
  play("press Fire\nwait 0.6\nexpect count bullet == 0");
  EXPECT_EQ(wound(near), 12);
  EXPECT_EQ(wound(far), 0);
  EXPECT_FLOAT_EQ(findByName("Rage")->child("Meter")->get<Image>()->fill, 0.014f);
}

TEST_F(HeroFights, AShotHitsAnEnemyWhoStandsCloserThanTheMuzzle) {
  const Enemy& enemy = dummy(2.6f);
  play("press Fire\nwait 0.3");
  EXPECT_EQ(wound(enemy), 12);
}

TEST_F(HeroFights, ASwingCutsOneEnemyAndAKickPrefersACloseOne) {
  const Enemy &archer = dummy(5, "archer"), &first = dummy(5), &second = dummy(5.5f);
  play("call playercombat.KickAttack\nset playercombat.attackdamage 25\ncall playercombat.Attack");
  // The swing gives 25 and the kick the other 2, both to the same enemy.
  EXPECT_EQ(wound(first), 27);
  EXPECT_EQ(wound(second) + wound(archer), 0);
}

TEST_F(HeroFights, TheSwingsAnimationLandsTheHit) {
  const Enemy& archer = dummy(6, "archer");
  play("tap SwordSlot\ntap Slash\nwait 0.5");
  EXPECT_EQ(wound(archer), 25);
}

TEST_F(HeroFights, AFullChargeOfTheBreakerSwordBreaksAShield) {
  play("pref int weaponS 7");
  // The sword is read from the preferences when a level starts, so the enemy can only be placed
  // after this.
  enter("ground");
  Enemy& bearer = dummy(5, "shield-bearer");
  bearer.healthSH = 120;
  play("call playercombat.HEAVYATTACK max\ncall playercombat.Attack");
  EXPECT_LE(bearer.healthSH, 0);
}

TEST_F(HeroFights, AGrenadeHitsEveryoneNearItButTheHero) {
  const Enemy &first = dummy(4), &second = dummy(-4, "archer"), &far = dummy(25);
  play("pref int skill12 4\nspawn hero/blasts/grenade 0 1\nwait 2.1");
  EXPECT_EQ(wound(first), 0);
  // Nobody is hurt at 2.1 seconds and the blast is over by 2.3. Health is set just before it, so
  // any harm to the hero would show.
  play(
      "set playermovement.health 100\nwait 0.2\nexpect playermovement.health == 100\nexpect count FRAGEXPLO "
      "== 0");
  EXPECT_EQ(wound(first), 46);
  EXPECT_EQ(wound(second), 46);
  EXPECT_EQ(wound(far), 0);
}

TEST_F(HeroFights, CloudsPoisonOneEnemyAndTheHeroOrHealHim) {
  const Enemy &first = dummy(10), &second = dummy(11);
  play("spawn hero/blasts/poison-cloud 5 3\nwait 2.2\nexpect playermovement.health == 86");
  EXPECT_EQ(wound(first), 24);
  EXPECT_EQ(wound(second), 0);

  enter("ground");
  // Healing may carry him past 100: from 95 he ends at 101.
  play("set playermovement.health 95\npref string frag \"h\"\npress FireGN\nwait 8");
  play("expect playermovement.health == 101\nexpect count FRAGEXPLO == 0");
}

TEST_F(HeroFights, TheStormSwordsFieldWoundsWhoStepsIn) {
  const Enemy& enemy = dummy(9);
  play("call playercombat.attackMS3\nwait 1");
  EXPECT_EQ(wound(enemy), 20);
}

TEST_F(HeroFights, TheFlamethrowerAndTheDroneWound) {
  const Enemy& enemy = dummy(11);
  play("press WEP_FL\npress FireFL\nwait 0.3\npress FireFL_OUT\nwait 0.2");
  // The flame is already out when this is read, so any further wound comes from the drone.
  const float burnt = wound(enemy);
  EXPECT_GT(burnt, 0);
  play("call playermovement.DroneActive 2\nwait 2.1\nexpect playermovement.Good_Drone.active == false");
  EXPECT_GT(wound(enemy), burnt);
}

TEST_F(HeroFights, TheShieldTakesBlowsAndArrows) {
  for (const char* kind : {"swordsman", "archer"}) {
    enter("ground");
    play(concat("hold ShieldButton\nspawn enemies/", kind, " 18 0\nwait 7"));
    // Armour still at 6 means that no blow got past the shield. Letting go here leaves the button
    // free for the next round.
    play("expect shieldeffect.shield_dmg_take < 12\nexpect playermovement.armor == 6\nrelease");
  }
  // The count is kept in the preferences, so it outlasts the change of level and can be read after
  // both rounds.
  play("expect pref int deflectcount > 0");
}

}  // namespace
}  // namespace shabgard

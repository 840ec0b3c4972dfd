// Every shipped kind of enemy, in a fight with the hero.

#include "platform/content/files.h"
#include "world/enemies/enemy_test.h"

namespace shabgard {
namespace {

class KindTest : public EnemyTest, public testing::WithParamInterface<std::string> {};

// The enemy is held by a Ref because a killed enemy may be removed while the hero still shoots,
// and the loop below tests the Ref before using it.
TEST_P(KindTest, ComesForTheHeroHurtsHimAndFallsToHisGun) {
  const Ref<Enemy> enemy = meet(GetParam(), 30);
  for (int second = 0; second < 12 && harm() == 0; ++second) play("wait 1");
  EXPECT_GT(harm(), 0);

  // Health and ammunition are refilled before every shot, so neither the hero's death nor an empty
  // gun can end the fight early. Sixty shots is the cap, so an enemy that cannot be killed fails
  // the counters below instead of hanging the test.
  for (int shot = 0; shot < 60 && enemy && enemy->alive(); ++shot) {
    hero().health = hero().starthealth;
    hero().ammo = 9;
    play("press Fire\nwait 0.2");
  }
  EXPECT_EQ(counter("endeadcount"), 1);
  EXPECT_GT(counter("coin_yb"), 0);
  EXPECT_EQ(counter(enemy->enmodel.name()), 1);
}

INSTANTIATE_TEST_SUITE_P(Enemies, KindTest,
                         testing::Values("swordsman", "shield-bearer", "helmeted", "runner", "elite",
                                         "cyborg", "self-destructor", "big", "div", "bomber", "ghost",
                                         "pistol", "shotgun", "rifleman", "sniper", "sky-police", "archer",
                                         "wild-archer", "wizard", "wild-wizard", "healer"));

// Places the templates of the folder one after another and kills those that carry an Enemy. A name
// with a slash lies in a subfolder and is skipped; a template without an Enemy, such as a crate,
// yields null and is left standing.
TEST_F(EnemyTest, BetweenThemTheKindsFeedEveryCounterOfAChallenge) {
  for (const std::string& name : listContent("templates/enemies", ".yaml")) {
    if (name.find('/') != std::string::npos) continue;
    Object& object = place("{use: enemies/" + name + ", at: [90, 0]}");
    frames(1);
    if (Enemy* enemy = object.get<Enemy>()) enemy->Die();
  }
  for (const char* key :
       {"cyborg", "farjamsold", "arvahsold", "asman_police", "shield_sold", "big_sold", "runner_sold",
        "pistol_en", "shoty_en", "sniper", "rifle_en", "enbigdead", "enkabosdead", "enardead", "engndead",
        "enmgdead", "elitekill", "endeadexplocount", "farjamevent4"}) {
    EXPECT_GT(counter(key), 0) << key;
  }
  for (int level = 1; level <= 7; ++level) {
    EXPECT_GT(prefs().get(IntKey{"magicch", level, "kill"}), 0) << level;
    // Level 3 of this challenge may stay at zero: its threshold is -1, so 0 > -1 passes, while the
    // other levels need a count of at least 1.
    EXPECT_GT(prefs().get(IntKey{"hunterch", level, "kill"}), level == 3 ? -1 : 0) << level;
  }
}

TEST_F(EnemyTest, ASwordsmanKeepsAttackingAndIdlesOnceTheHeroIsDead) {
  const Enemy& enemy = meet("swordsman", -12);
  play("wait 7");
  // A blow takes 7, so at least three must land within the seven seconds.
  EXPECT_GE(harm(), 3 * 7);
  play("call playermovement.Die\nwait 0.1");
  EXPECT_FALSE(enemy.player1);
  EXPECT_EQ(enemy.movespeed, 0);
}

TEST_F(EnemyTest, AHealerHealsAndDoesNotHurtItsFriends) {
  const Enemy& friendly = meet("swordsman", -40);
  meet("healer", -18);
  play("wait 3");
  // The swordsman starts at 100, so the healer has added 20.
  EXPECT_EQ(friendly.health, 120);
}

TEST_F(EnemyTest, AShieldBearerBracesAfterItsAttackUntilTheShieldBreaks) {
  Enemy& bearer = meet("shield-bearer", 6);
  play("wait 1.5");
  // Layer 13 is shielding and layer 10 is the plain enemy layer. The blow of 500 ends the bracing
  // but takes nothing from the health of 100.
  EXPECT_EQ(bearer.object().layer(), 13);
  bearer.takeShot(500);
  play("wait 0.1");
  EXPECT_EQ(bearer.object().layer(), 10);
  EXPECT_EQ(bearer.health, 100) << "a hit on the shield never kills";
}

TEST_F(EnemyTest, ASelfDestructorBlowsUpAfterItsDeathAndIsRemoved) {
  meet("self-destructor", 5).takeBlow(500);
  play("wait 2");
  EXPECT_EQ(harm(), 0);
  play("wait 0.5");
  EXPECT_GT(harm(), 20);
  play("wait 3\nexpect count EnemyBase == 0");
}

}  // namespace
}  // namespace shabgard

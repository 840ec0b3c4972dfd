/*
 * Pins down what enemies suffer, deal and pay for, mostly as exact figures. Each test sets the
 * preferences that matter, meets an enemy, hits it through its own methods or a script, and reads
 * back its fields, the hero's lost health or the stored counters. Preferences come before `meet`,
 * because an enemy has already started when `meet` returns. Counters add up within a test, so
 * those read after a loop are totals over its rows.
 */
#include "keys/armoury.h"
#include "keys/flow.h"
#include "keys/hero.h"
#include "keys/progression.h"
#include "platform/animation/animator.h"
#include "platform/ui/text.h"
#include "world/enemies/attack_boxes.h"
#include "world/enemies/enemy_test.h"
#include "world/enemies/hit_boxes.h"
#include "world/enemies/strike.h"

namespace shabgard {
namespace {

std::string number(const Enemy& enemy) { return enemy.dmgtxt->get<Text>()->text; }

// At "X" the horde swordsman keeps health 100 and speed 8, where the story one has 250 and 12.3,
// but both strike for 13.
TEST_F(EnemyTest, TheDifficultyScalesStoryEnemiesAndLeavesHordesAlone) {
  const struct {
    const char* difficulty;
    const char* kind;
    float health, speed, strike;
  } kCases[] = {{"ez", "swordsman", 30, 6.8f, 6},     {"-", "swordsman", 100, 8, 7},
                {"---", "swordsman", 220, 11.3f, 11}, {"X", "swordsman", 250, 12.3f, 13},
                {"----", "swordsman", 100, 8, 7},     {"X", "horde/swordsman", 100, 8, 13},
                {"ez", "archer", 20, 6, 0},           {"---", "archer", 200, 7, 0}};
  for (const auto& row : kCases) {
    SCOPED_TRACE(std::string(row.difficulty) + " " + row.kind);
    prefs().set(keys::difficulty, row.difficulty);
    const Enemy& enemy = meet(row.kind);
    EXPECT_FLOAT_EQ(enemy.health, row.health);
    EXPECT_FLOAT_EQ(enemy.speedholder, row.speed);
    // An enemy without an `Enemytrap` counts as striking for 0, as the archers' rows expect.
    const auto* strike = enemy.object().get<Enemytrap>();
    EXPECT_FLOAT_EQ(strike ? strike->attackdamage : 0, row.strike);
  }
}

TEST_F(EnemyTest, ARushHordeIsFasterAndItsStrikesAreCapped) {
  prefs().set(keys::hordeType, "rush");
  EXPECT_EQ(meet("horde/swordsman").speedholder, 13);
  // The extra YAML sets the speed to 16, and the rush brings it to 19.
  EXPECT_EQ(meet("horde/runner", 60, "EnemyBase: {movespeed: 16}").speedholder, 19);
  EXPECT_EQ(meet("horde/big").object().get<Enemytrap>()->attackdamage, 20);
}

// Both meet the same rush and difficulty, so the step from 13 to 19 comes from being in a horde.
TEST_F(EnemyTest, OnlyAHordeStrikesHarderInARush) {
  prefs().set(keys::hordeType, "rush");
  prefs().set(keys::difficulty, "X");
  EXPECT_EQ(meet("swordsman").object().get<Enemytrap>()->attackdamage, 13);
  EXPECT_EQ(meet("horde/swordsman").object().get<Enemytrap>()->attackdamage, 19);
}

// A hit of 15 costs a bare head 30, a rush horde's 50 and the cyborg 15. The helmeted enemy and
// the shield-bearer lose nothing, though a number is still shown.
TEST_F(EnemyTest, HeadShotsShowTheDamageDealt) {
  const struct {
    const char* kind;
    const char* horde;
    float lost;
    const char* shown;
  } kCases[] = {{"swordsman", "def", 30, "30"},        {"archer", "def", 30, "30"},
                {"horde/swordsman", "rush", 50, "50"}, {"swordsman", "rush", 30, "30"},
                {"helmeted", "def", 0, "15"},          {"cyborg", "def", 15, "15"},
                {"shield-bearer", "def", 0, "30"}};
  for (const auto& row : kCases) {
    prefs().set(keys::hordeType, row.horde);
    const Enemy& enemy = meet(row.kind);
    enemy.object().getInChildren<EN_HEAD>()->damager(15);
    EXPECT_EQ(enemy.starthealth - enemy.health, row.lost) << row.kind;
    EXPECT_EQ(number(enemy), row.shown) << row.kind;
  }
  // All seven rows count as head shots here, but `en_headshotcount` stops at five, as many as the
  // rows that lost health.
  EXPECT_EQ(counter("headshotcount"), 7);
  EXPECT_EQ(counter("en_headshotcount"), 5);
}

TEST_F(EnemyTest, TheShotThatBreaksAHelmetIsAHeadShot) {
  Enemy& enemy = meet("helmeted");
  enemy.takedamageHead(20);
  enemy.takedamageHead(20);
  EXPECT_EQ(enemy.Cyborg, "f");
  // The first 20 costs no health, and the one that breaks the helmet counts double, hence 40.
  EXPECT_EQ(enemy.health, enemy.starthealth - 40);
  EXPECT_FALSE(enemy.Head->active());
}

TEST_F(EnemyTest, PelletsThatArriveTogetherTakeALimbOnce) {
  Enemy &cyborg = meet("cyborg"), &archer = meet("archer");
  // No frame runs between these hits. Three rounds slow the cyborg by 1.5 and 1.75 once each, from
  // 9.5 to 6.25, and the archer from 6 to 4.25.
  for (int pellet = 0; pellet < 3; ++pellet) {
    cyborg.takedamageHead(46);
    cyborg.takedamageFoot(60);
    archer.takedamageFoot(60);
  }
  EXPECT_FLOAT_EQ(cyborg.speedholder, 9.5f - 1.5f - 1.75f);
  EXPECT_FLOAT_EQ(archer.speedholder, 6 - 1.75f);
  EXPECT_EQ(archer.health, archer.starthealth);
}

TEST_F(EnemyTest, WithoutLegsEveryWayOfFightingGoesOn) {
  for (const char* kind : {"swordsman", "runner", "rifleman", "archer"}) {
    // A fresh scene for each kind, so that harm done by the one before cannot pass for its own.
    enterGround();
    meet(kind, 24).takedamageFoot(99);
    play("wait 7");
    EXPECT_GT(harm(), 0) << kind;
  }
}

TEST_F(EnemyTest, TheSwordReachesACrawlerForAsLongAsItLives) {
  const Enemy& enemy = meet("swordsman", 6, "EnemyBase: {footgethurt: true}");
  play("wait 1\nset playercombat.attackdamage 60");
  for (int swing = 0; swing < 3; ++swing) play("call playercombat.Attack\nwait 0.3");
  // From 100, two swings of 60 leave 40 and then -20; the third must not touch the dead.
  EXPECT_EQ(enemy.health, -20);
}

TEST_F(EnemyTest, AKickThrowsAnEnemyBackAndPausesIt) {
  Enemy& enemy = meet("swordsman", 8);
  enemy.TAKEAKICK(10);
  play("wait 0.9");
  // From 8, a kick of 10 carries it to about 17. By now the flight is over but the pause still
  // holds.
  EXPECT_NEAR(enemy.object().position().x, 17, 2);
  EXPECT_TRUE(enemy.kickhold);
  EXPECT_FALSE(enemy.knockback);
}

TEST_F(EnemyTest, AKillIsBookedOnceAndOnlyAGunKillCountsForTheGun) {
  prefs().set(keys::gunInHand, "r");
  prefs().set(keys::mainGun, 4);
  Enemy& shot = meet("rifleman", 60, "EnemyBase: {enmodel: ''}");
  shot.takeShot(500);
  // Neither a second shot nor healing may undo or repeat the death: the counters stay at 1 and the
  // health below zero.
  shot.takeShot(500);
  shot.Heal(900);
  meet("archer").takeBlow(500);

  for (const char* key :
       {"Wepr4dead", "Wepr4dead_event4", "farjamsold", "farjamevent4", "enarrowdeadcount"}) {
    EXPECT_EQ(counter(key), 1) << key;
  }
  // The archer, felled by a blow, counts here but not for the gun.
  EXPECT_EQ(counter("endeadcount"), 2);
  EXPECT_FALSE(prefs().has(IntKey{""}));
  EXPECT_FALSE(findByTag("Enemy"));
  EXPECT_LT(shot.health, 0);
  EXPECT_FLOAT_EQ(prefs().get(keys::experience), 2 * 0.147f);

  play("wait 1");
  EXPECT_FALSE(shot.object().getInChildren<enemycombatlvl>(Search::All)->enabled());
}

TEST_F(EnemyTest, AGunKillWithAnUnknownGunStillFellsTheEnemy) {
  prefs().set(keys::gunInHand, "");
  Enemy& enemy = meet("swordsman");
  enemy.takeShot(500);
  frames(2);
  EXPECT_TRUE(enemy.animator->state.starts_with("Dead")) << enemy.animator->state;
}

TEST_F(EnemyTest, AHordeKillPaysOrbsAndTheCorpseGoes) {
  meet("horde/swordsman").takeBlow(500);
  meet("horde/bomber").takeBlow(500);
  // Both kills raise `surven`, but only one of them raises `endeadcountsurvival`.
  EXPECT_EQ(counter("surven"), 2);
  EXPECT_EQ(counter("endeadcountsurvival"), 1);
  EXPECT_GT(counter("gooy_yb"), 1);
  play("wait 12.1\nexpect count EnemyBase == 0");
}

TEST_F(EnemyTest, AFallenFightersWeaponLiesAMinuteAndThenGoes) {
  meet("swordsman").takeBlow(500);
  // Looks after 59 seconds and again after 61, on either side of the minute.
  play("wait 1\nexpect count oncollisen_ragdoll == 1\nwait 58\nexpect count oncollisen_ragdoll == 1");
  play("wait 2\nexpect count oncollisen_ragdoll == 0");
}

TEST_F(EnemyTest, ADeathWatcherFiresOnce) {
  meet("archer", 60, "ondeath: {sec: 1, thishappend: [playermovement.takedamagemohit 5]}").takeBlow(500);
  play("wait 0.9");
  EXPECT_EQ(harm(), 0);
  play("wait 2");
  // Firing twice would have cost the hero 10.
  EXPECT_EQ(harm(), 5);
}

}  // namespace
}  // namespace shabgard

// Strikes and shots against the hero and his shield.

#include "world/enemies/strike.h"

#include "hero/shield/shield.h"
#include "keys/flow.h"
#include "keys/progression.h"
#include "platform/core/strings.h"
#include "platform/scene/scenes.h"
#include "world/enemies/enemy_test.h"
#include "world/enemies/shots/projectile.h"
#include "world/enemies/shots/shooters.h"

namespace shabgard {
namespace {

/// An enemy that does nothing by itself.
const char* const kStill = "Animator: {enabled: false}, EnemyBase: {angerrange: 0}";

// This count runs down: a hit that the shield takes lowers it by one, so the tests subtract the
// new value from the old.
int shieldHits() { return find<shieldeffect>()->shield_dmg_take; }

TEST_F(EnemyTest, AStrikeMeetsTheHeroAsHeStands) {
  // One row for each stance of the hero. Layer 9 is the plain hero, 26 is his guard and 23 his
  // evasion. A side of 1 puts the enemy to his right, -1 to his left. A stopped blow costs the
  // shield one hit and raises one counter.
  const struct {
    const char* what;
    int layer;
    const char* shieldTag;
    int side;
    float harm;
    int wear;
    const char* counted;
  } kCases[] = {{"open", 9, "shield", 1, 7, 0, ""},
                {"block", 26, "shield", 1, 0, 1, "blockcount"},
                {"parry", 26, "shieldparry", 1, 0, 1, "deflectcount"},
                {"from behind", 26, "shield", -1, 7, 0, ""},
                {"evading", 23, "shield", 1, 0, 0, ""}};
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.what);
    enterGround();
    Object& enemy = meet("swordsman", 5 * row.side, kStill).object();
    // Turns the enemy towards the hero: at x = 5 its scale is -1, at x = -5 it is 1.
    enemy.setScale({static_cast<float>(-row.side), 1});
    frames(1);
    // Layer and tag are set after the last frame, directly before the blow, so no update of the
    // hero runs in between and changes his stance back.
    hero().object().setLayer(row.layer);
    hero().shield->setTag(row.shieldTag);
    const int hits = shieldHits();
    enemy.get<Enemytrap>()->Attack();
    EXPECT_EQ(harm(), row.harm);
    EXPECT_EQ(hits - shieldHits(), row.wear);
    EXPECT_EQ(counter(row.counted), row.wear);
  }
  // Still 1 after the rows that follow the block: a parry does not count as a block as well, and
  // the counter outlasts entering the ground again.
  EXPECT_EQ(counter("blockcount"), 1);
}

TEST_F(EnemyTest, AStrikeRestsAfterAHit) {
  meet("swordsman", 5, kStill);
  play("call EnemyBase.AttackPL\nwait 0.2\ncall EnemyBase.AttackPL");
  EXPECT_EQ(harm(), 7);
  play("wait 0.4\ncall EnemyBase.AttackPL");
  EXPECT_EQ(harm(), 14);
}

TEST_F(EnemyTest, TheShieldStopsShotsAlsoWhileItParries) {
  for (const char* tag : {"shield", "shieldparry"}) {
    enterGround();
    // The wait gives the shield time to come up before its tag is set and the shot is sent.
    play("hold ShieldButton\nwait 0.6");
    hero().shield->setTag(tag);
    const int hits = shieldHits();
    play("spawn enemies/shots/long-round 20 7\nwait 0.6\nexpect count projectile == 0\nrelease");
    EXPECT_EQ(harm(), 0) << tag;
    EXPECT_EQ(shieldHits(), hits - 1) << tag;
  }
  enterGround();
  play("spawn enemies/shots/long-round 20 7\nwait 0.6");
  EXPECT_EQ(harm(), 16) << "once, though he has two shapes";
}

// Damage and speed depend on the scene, the difficulty, the skill level and the type of the shot.
// Type b at difficulty X deals 10 at speed 38 on the ground, but 4 at speed 34 in the horde.
TEST_F(EnemyTest, DifficultyAndSkillChangeAShot) {
  const struct {
    const char* scene;
    const char* difficulty;
    int skill;
    const char* type;
    int damage;
    float speed;
  } kCases[] = {{"ground", "X", 0, "b", 10, 38},
                {"ground", "ez", 1, "p", 2, 32},
                {"ground", "-", 3, "s", 3, 34},
                {"ground", "-", 3, "d", 4, 34},
                {"ground", "-", 5, "p", 4, 34},
                // The horde, loaded by the name that the menu gives it, leaves its shots' strength alone.
                {"Horde", "X", 0, "b", 4, 34},
                {"Horde", "X", 1, "p", 3, 34}};
  for (const auto& row : kCases) {
    SCOPED_TRACE(concat(row.scene, " ", row.difficulty));
    // Neighbouring rows share a scene, so it is loaded only when it changes.
    if (!scenes().isCurrent(row.scene)) play(concat("scene ", row.scene));
    // The preferences have to be in place before the shot is, since it takes its values from them
    // as it starts. The single frame below gives it that start.
    prefs().set(keys::difficulty, row.difficulty);
    prefs().set(keys::skillLevel(9), row.skill);
    const auto& shot =
        *place(std::string("{use: enemies/shots/shot, at: [90, 9], with: {type: ") + row.type + "}}")
             .get<projectile>();
    frames(1);
    EXPECT_EQ(shot.attackdamage, row.damage);
    EXPECT_EQ(shot.speed, row.speed);
  }
}

TEST_F(EnemyTest, AFriendlyShotWithNoEnemyRemovesItself) {
  play("spawn enemies/shots/balm\nexpect count projectile == 0");
}

// The hero stands near 0. From 30 the flyer closes in until it is 12 away, its stopping distance;
// from 3 it backs off to 6, its retreat distance.
TEST_F(EnemyTest, AFlyingShooterHoldsBetweenItsTwoDistances) {
  const auto settle = [&](const std::string& x) {
    Object& flyer =
        place("{at: [" + x + R"(, 7], enemyfire: {speed: 20, stoppingdistance: 12, retreatdistance: 6,
                                                              tooloarz: 1}})");
    play("wait 2");
    return flyer.position().x;
  };
  EXPECT_NEAR(settle("30"), 12, 0.6);
  EXPECT_NEAR(settle("3"), 6, 0.6);
}

// The cloud is at height 40 by 0.9 seconds and has not fired yet. The shot starts from the cloud,
// and within the next second it deals the 16 of a long round.
TEST_F(EnemyTest, LightningStrikesFromAboveTheHero) {
  place(R"({lightning_attack: {a: 1, dest: [Cloud]}, children: [{name: Cloud}],
            arrowshot: {projectile: enemies/shots/long-round, shootplace: Cloud}})");
  play("wait 0.9\nexpect count projectile == 0");
  EXPECT_NEAR(findByName("Cloud")->position().y, 40, 0.2);
  play("wait 1");
  EXPECT_EQ(harm(), 16);
}

}  // namespace
}  // namespace shabgard

/*
 * Puts hazards beside the hero and enemies and checks whom they hurt and by how much. Hazards are
 * spawned from their templates and then act by themselves over a few frames or seconds; the tests
 * read the harm, the armour or the enemies' health afterwards. The abyss test differs: it needs an
 * empty scene and checks only where the abysses are placed.
 */
#include "keys/armoury.h"
#include "world/enemies/enemy_test.h"
#include "world/hazards/abyss.h"
#include "world/hazards/blasts.h"

namespace shabgard {
namespace {

using HazardTest = EnemyTest;
using Abysses = EmptySceneTest;

// The map's lowest rock lies three rows below the start, at -12.
TEST_F(Abysses, LieACellBelowTheMapsLowestRockUnlessADepthIsGiven) {
  // With a height of 20, the first abyss lies at -32 less the gap. The second has its own depth of
  // 30, which replaces the rock's 12, and lies at -50 less the gap.
  const Object& level =
      place(R"({children: [{name: Ground, Terrain: {cell: 4, map: "..@..\n#####\n#####\n#####"}},
                                              {name: Drawn, Abyss: {ground: Ground, height: 20}},
                                              {name: Deeper, Abyss: {ground: Ground, depth: 30, height: 20}}]})");
  frames(1);
  EXPECT_EQ(level.child("Drawn")->position().y, -12 - Abyss::kGap - 20);
  EXPECT_EQ(level.child("Deeper")->position().y, -30 - Abyss::kGap - 20);
}

TEST_F(HazardTest, EveryHazardHurtsAHeroWhoStaysInItsWay) {
  // Each entry is a template name and its x; the y of 0 is added when the spawn command is put
  // together.
  for (const std::string hazard :
       {"saw 2.5", "spears 0", "snare 0", "jar 0", "keg 3", "gas 0", "fire 0", "laser 0", "missile-pod 20"}) {
    enterGround();
    play("spawn hazards/" + hazard + " 0\nwait 3");
    EXPECT_GT(harm(), 0) << hazard;
    EXPECT_LT(harm(), 90) << hazard;
  }
}

TEST_F(HazardTest, GasAndMissilesIgnoreArmour) {
  hero().armor = 50;
  play("spawn hazards/parts/burst 2 2\nspawn hazards/gas 0 0");
  EXPECT_EQ(hero().armor, 50);
  EXPECT_EQ(harm(), 2 * 6 + 2 * 1.5f);
}

TEST_F(HazardTest, FireBurnsEnemies) {
  const Enemy& enemy = meet("swordsman");
  play("spawn hazards/fire 60 0\nwait 1");
  EXPECT_FALSE(enemy.alive());
}

// While the hero can be hit he takes 22 and the swordsmen nothing. On layer 23 he evades, so the
// blast takes 44 from one swordsman, 100 - 44 = 56, and spares the other. The archer is hit both
// times: 90 - 88 = 2.
TEST_F(HazardTest, ABombHurtsTheHeroOrElseOneEnemyAndEveryArcher) {
  const char* const still = "Animator: {enabled: false}";
  const Enemy &first = meet("swordsman", 4, still), &second = meet("swordsman", 5, still);
  const Enemy& archer = meet("archer", 6, still);
  play("spawn hazards/parts/blast 3 3");
  EXPECT_EQ(harm(), 22);
  EXPECT_EQ(first.health + second.health, 200);

  hero().object().setLayer(23);
  play("spawn hazards/parts/blast 3 3");
  EXPECT_EQ(harm(), 22);
  EXPECT_EQ(first.health, 56);
  EXPECT_EQ(second.health, 100);
  EXPECT_EQ(archer.health, 90 - 2 * 44);
}

TEST_F(HazardTest, TheStormSwordsBlastTakesItsOwnUpgradeBeforeItGoesOff) {
  // The rarity and the upgrade are stored before the blast is placed, because it goes off within
  // its first frame. The swordsman drops from 100 to 75.
  prefs().set(keys::weaponRarity(WeaponKind::Sword), 3);
  prefs().set(keys::upgradeLevel(WeaponKind::Sword, 2, 3, kPerkSlot), 2);
  const Enemy& enemy = meet("swordsman");
  place("{use: hazards/parts/blast, at: [60, 3], BOMBERCODE: {type: powers1, playergadget: true}}");
  frames(1);
  EXPECT_EQ(enemy.health, 75);
}

}  // namespace
}  // namespace shabgard

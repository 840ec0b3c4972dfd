#include <algorithm>
#include <set>

#include "flow/modes/horde/perks.h"
#include "flow/modes/horde/shop.h"
#include "flow/modes/horde/stages.h"
#include "hero/controller/hero_controller.h"
#include "keys/flow.h"
#include "keys/hero.h"
#include "keys/rewards.h"
#include "platform/scene/lookup.h"
#include "platform/store/preferences.h"
#include "platform/ui/text.h"
#include "support/game_test.h"
#include "world/enemies/enemy.h"

namespace shabgard {

namespace {

class HordeTest : public GameTest {
 protected:
  HordeTest() { play("scene Horde\nwait 0.5"); }

  WAVE_MNG& horde() { return *find<WAVE_MNG>(); }
  GOODPERK_HORDE& perks() { return *find<GOODPERK_HORDE>(); }

  /// A stage's enemies come in over a few seconds, the last from behind the hero.
  void letTheStageIn() { play("wait 12.5"); }

  /// Kills every enemy that stands now, as the hero would.
  void killAll() {
    for (Enemy* enemy : all<Enemy>()) {
      if (enemy->alive()) enemy->Die();
    }
    frames(1);
  }
};

TEST_F(HordeTest, TheKillsOfAStageClearItsWaveAndBringTheNext) {
  EXPECT_EQ(prefs().get(keys::runScore), 1);
  const int wavesBefore = prefs().get(keys::hordeWaves);
  letTheStageIn();
  killAll();
  EXPECT_EQ(prefs().get(keys::runKills), 4);
  EXPECT_EQ(prefs().get(keys::runScore), 2);
  EXPECT_EQ(prefs().get(keys::hordeWaves), wavesBefore + 1);
  EXPECT_EQ(horde().hordenextphase, 0);
  const auto standing = [&] {
    const std::vector<Enemy*> enemies = all<Enemy>();
    return std::count_if(enemies.begin(), enemies.end(), [](Enemy* enemy) { return enemy->alive(); });
  };
  play("wait 0.5");
  EXPECT_EQ(standing(), 0) << "the new stage waits for its moment";
  letTheStageIn();
  EXPECT_EQ(standing(), 4) << "the new stage's four";
}

TEST_F(HordeTest, AWaveClosesAtOneAndDropsWhatIsLeftOver) {
  horde().ADDER(0.999f);
  EXPECT_EQ(horde().wave, 0);
  horde().ADDER(0.5f);
  EXPECT_EQ(horde().wave, 1);
  EXPECT_EQ(horde().hordenextphase, 0);
  horde().ADDER(3);
  EXPECT_EQ(horde().wave, 2) << "one big share clears one wave";
}

TEST_F(HordeTest, EveryFourthWaveOffersPerksInPlaceOfTheNextStage) {
  for (int wave = 0; wave < 3; ++wave) horde().ADDER(1);
  EXPECT_EQ(prefs().get(keys::runScore), 4);
  horde().ADDER(1);
  EXPECT_EQ(prefs().get(keys::runScore), 4);
  EXPECT_TRUE(perks().BASEOBJ->active());
  EXPECT_EQ(horde().wavegoodperk, 8);

  play("wait 0.5\ntap Card2");
  EXPECT_TRUE(perks().BASEOBJ2->active());
  EXPECT_EQ(prefs().get(keys::runScore), 5);
  for (int wave = 0; wave < 4; ++wave) horde().ADDER(1);
  EXPECT_EQ(prefs().get(keys::runScore), 8) << "waves 5 to 7 bring stages 6 to 8, and wave 8 the perks";
}

TEST_F(HordeTest, EveryStageIsClearedByItsLastEnemyAndNoSooner) {
  for (const List<Template>* list : {&horde().ENVs, &horde().ENHard}) {
    for (const Template& stage : *list) {
      const Ref<Object> copy = stage.spawn({0, 0});
      float shares = 0, largest = 0;
      for (const getpoint* score : copy->allInChildren<getpoint>(Search::All)) {
        shares += score->classpoint;
        largest = std::max(largest, score->classpoint);
      }
      EXPECT_EQ(shares, 1) << stage.name();
      EXPECT_LT(shares - largest, 1) << stage.name();
      copy->destroy();
    }
  }
}

TEST_F(HordeTest, TheThirtyFirstStageIsHard) {
  prefs().set(keys::runScore, 29);
  horde().Create_Env();
  EXPECT_EQ(
      std::count_if(horde().CloneHard.begin(), horde().CloneHard.end(), [](auto& c) { return bool(c); }), 0);
  horde().Create_Env();
  EXPECT_EQ(prefs().get(keys::runScore), 31);
  EXPECT_EQ(
      std::count_if(horde().CloneHard.begin(), horde().CloneHard.end(), [](auto& c) { return bool(c); }), 1);
}

TEST_F(HordeTest, TheThreeCardsAlwaysDifferAndEveryPerkComesUp) {
  std::set<int> seen;
  for (int draw = 0; draw < 400; ++draw) {
    perks().HORDE_GPERK();
    const int a = perks().a, b = perks().b, c = perks().c;
    ASSERT_TRUE(a != b && b != c && a != c) << a << " " << b << " " << c;
    seen.insert({a, b, c});
  }
  EXPECT_EQ(seen.size(), 27u);
}

TEST_F(HordeTest, TheChosenCardGivesItsPerkToTheHero) {
  auto& hero = *find<playermovement>();
  const struct {
    int perk;
    float health;
    int extraLives, reserve;
    bool launcher;
  } cases[] = {{2, 30, 0, 0, false}, {3, 0, 2, 0, false}, {5, 0, 0, 20, false}, {18, 0, 0, 0, true}};
  for (const auto& [perk, health, extraLives, reserve, launcher] : cases) {
    const float healthBefore = hero.health;
    const int livesBefore = hero.hordehp, reserveBefore = hero.mxammo;
    perks().Gn->hide();
    perks().b = perk;
    perks().GetPerk(1);
    EXPECT_EQ(hero.health - healthBefore, health) << perk;
    EXPECT_EQ(hero.hordehp - livesBefore, extraLives) << perk;
    EXPECT_EQ(hero.mxammo - reserveBefore, reserve) << perk;
    EXPECT_EQ(perks().Gn->activeSelf(), launcher) << perk;
  }
}

TEST_F(HordeTest, BuffsStrengthenOnlyTheEnemiesThatComeLater) {
  letTheStageIn();
  Enemy& standing = *all<Enemy>().front();
  const float healthBefore = standing.starthealth;
  perks().humanheal = 30;
  perks().humanspeed = 30;
  perks().humandmg = 30;
  const Object& spawned = place("{use: enemies/horde/swordsman, at: [40, 2]}");
  frames(2);
  EXPECT_EQ(standing.starthealth, healthBefore);
  const Enemy& later = *spawned.get<Enemy>();
  EXPECT_EQ(later.starthealth, 130);
  EXPECT_EQ(later.speedholder, 19) << "speed is capped by the enemy";
}

TEST_F(HordeTest, ARegularWaveTakesTheLentWeaponsBack) {
  perks().GrenadeluancherActive();
  perks().MinigunActive();
  horde().ADDER(1);
  EXPECT_FALSE(perks().Gn->activeSelf());
  EXPECT_FALSE(perks().MN->activeSelf());
}

TEST_F(HordeTest, TheShopSellsEachThingOnceAndNeverOverdraws) {
  auto& shop = *find<HordeManager>();
  auto& hero = *find<playermovement>();
  const float most = hero.starthealth;

  prefs().set(keys::campCoins, 24);
  frames(1);
  shop.HEALSMALL();
  EXPECT_TRUE(shop.error->active() || shop.error->activeSelf());
  EXPECT_EQ(prefs().get(keys::campCoins), 24);
  EXPECT_TRUE(shop.healS->activeSelf());

  prefs().set(keys::campCoins, 25);
  frames(1);
  shop.HEALSMALL();
  EXPECT_EQ(prefs().get(keys::campCoins), 0);
  EXPECT_EQ(hero.starthealth, most + 15);
  EXPECT_FALSE(shop.healS->activeSelf());

  prefs().set(keys::campCoins, 60);
  frames(1);
  shop.HEALMEDIUM();
  shop.SpeedMEDIUM();  // in the same frame, against the same purse
  EXPECT_EQ(prefs().get(keys::campCoins), 10);
  EXPECT_TRUE(shop.speedM->activeSelf());
  EXPECT_EQ(prefs().get(keys::hordeShopPurchases), 2);

  prefs().set(keys::campCoins, 25);
  frames(1);
  shop.SpeedSMALL();
  EXPECT_TRUE(prefs().isSet(keys::speedBoost));
  EXPECT_TRUE(prefs().isSet(keys::speedBoostSize('S')));
}

TEST_F(HordeTest, TheShopsAmmunitionTipGoesOnceTheHeroHasRunDry) {
  EXPECT_TRUE(find<HordeManager>()->ammo1->activeSelf());
  EXPECT_TRUE(find<HordeManager>()->ammo2->activeSelf());
  prefs().setFlag(keys::ammoNoticeShown);
  play("scene Horde\nwait 0.5");
  EXPECT_FALSE(find<HordeManager>()->ammo1->activeSelf());
  EXPECT_FALSE(find<HordeManager>()->ammo2->activeSelf());
}

TEST_F(HordeTest, TheEndOfARunShowsItsScoreAndKeepsTheBest) {
  prefs().set(keys::bestScore, 0);
  for (int wave = 0; wave < 2; ++wave) horde().ADDER(1);
  play("call playermovement.Die\nwait 1.5");
  EXPECT_EQ(prefs().get(keys::bestScore), 3);
  EXPECT_EQ(horde().highscoretxt2->text, "3");
}

}  // namespace

}  // namespace shabgard

#include "flow/modes/fight_club/fight_club.h"
#include "flow/play/game_manager.h"
#include "keys/flow.h"
#include "keys/rewards.h"
#include "platform/scene/lookup.h"
#include "platform/store/preferences.h"
#include "support/game_test.h"

namespace shabgard {

namespace {

class FightClubTest : public GameTest {
 protected:
  choice_counter& openStakes(int coins) {
    prefs().set(keys::campCoins, coins);
    play("scene menu\ntap OpenModes\ntap OpenFightClub\nwait 0.2");
    return *find<choice_counter>();
  }
  fightclub_manager& club() { return *find<fightclub_manager>(); }
  void winAll() {
    for (int bout = 0; bout < fightclub_manager::kBouts; ++bout) {
      club().addtowaves10();
      play("wait 4.1");
    }
  }
};

TEST_F(FightClubTest, TheLocksCoverTheStakesThatThePurseCannotPay) {
  const struct {
    int coins;
    bool smallLocked, bigLocked;
  } cases[] = {{9, true, true}, {10, false, true}, {20, false, false}};
  for (const auto& [coins, smallLocked, bigLocked] : cases) {
    const choice_counter& stakes = openStakes(coins);
    EXPECT_EQ(stakes.Path10c_FClock->activeSelf(), smallLocked) << coins;
    EXPECT_EQ(stakes.Path20c_FClock->activeSelf(), bigLocked) << coins;
  }
}

TEST_F(FightClubTest, AStakeIsTakenOnceAVisitAndOnlyWhenItCanBePaid) {
  choice_counter& stakes = openStakes(15);
  stakes.coinbig();
  EXPECT_EQ(prefs().get(keys::campCoins), 15);
  EXPECT_EQ(prefs().get(keys::fightClubStake), "");
  stakes.coinsmall();
  stakes.coinsmall();
  stakes.coinbig();
  EXPECT_EQ(prefs().get(keys::campCoins), 5);
  EXPECT_EQ(prefs().get(keys::fightClubStake), "small");
}

TEST_F(FightClubTest, FiveWinsPayTwiceTheStakeOnce) {
  for (const auto& [stake, prize] : {std::pair{"small", 20}, {"med", 40}}) {
    prefs().set(keys::campCoins, 0);
    prefs().set(keys::fightClubStake, stake);
    play("scene FightClub\nset playermovement.nodmg t\nwait 0.5");
    winAll();
    EXPECT_EQ(club().count, 6);
    EXPECT_EQ(prefs().get(keys::campCoins), prize) << stake;
    EXPECT_TRUE(club().blackscreen->activeSelf());
    club().waveloader();
    EXPECT_EQ(prefs().get(keys::campCoins), prize) << "the prize is paid once";
  }
  play("scene FightClub\nset playermovement.nodmg t\nwait 0.5");
  winAll();
  EXPECT_EQ(prefs().get(keys::campCoins), 40) << "a visit without a stake wins nothing";
}

TEST_F(FightClubTest, TheKickAndEachDashComeOnlyWithTheirSkill) {
  prefs().setFlag(keys::kickSkill, false);
  prefs().setFlag(keys::dashSkill(8));
  prefs().setFlag(keys::dashSkill(10), false);
  prefs().setFlag(keys::dashSkill(12));
  play("scene FightClub\nwait 0.5");
  const fightclub_manager& manager = club();
  EXPECT_FALSE(manager.kick->activeSelf());
  EXPECT_FALSE(findByName("BasePanel")->child("Dash")->activeSelf()) << "the level's own dash stays away";
  EXPECT_TRUE(manager.dash3->active());
  EXPECT_TRUE(manager.dashcircle->active());
  EXPECT_FALSE(manager.dash4->active());
  EXPECT_TRUE(manager.dash5->active());
  EXPECT_TRUE(manager.dashcircle3->active());

  prefs().setFlag(keys::kickSkill);
  play("scene FightClub\nwait 0.5");
  EXPECT_TRUE(club().kick->active());
}

TEST_F(FightClubTest, TheHerosFallLosesOnceBeforeAnyReload) {
  prefs().set(keys::fightClubStake, "med");
  const int losses = prefs().get(keys::fightClubLosses);
  play("scene FightClub\nwait 0.5\ncall playermovement.Die\nwait 1");
  EXPECT_EQ(prefs().get(keys::fightClubLosses), losses + 1);
  EXPECT_EQ(prefs().get(keys::fightClubStake), "");
  club().lose();
  EXPECT_EQ(prefs().get(keys::fightClubLosses), losses + 1);
  play("wait 3.5\nexpect SceneFader.scenename == \"menu\"");
}

}  // namespace

}  // namespace shabgard

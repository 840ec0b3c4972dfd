/*
 * Tests three reward screens that pay from stored progress: the daily ladder, the event track and
 * the horde track. Each test puts its progress into the preferences, opens the screen from a
 * freshly loaded menu, and reads the purses, flags and labels that result. The event and horde
 * tracks pay when they are shown, so their counters have to be stored before opening, while the
 * ladder pays on a claim and then waits out a day on the simulated clock.
 */
#include <string>

#include "keys/flow.h"
#include "keys/rewards.h"
#include "platform/clock/wall_clock.h"
#include "platform/core/strings.h"
#include "platform/store/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/ladders/daily_reward.h"
#include "rewards/ladders/event_track.h"
#include "rewards/ladders/horde_track.h"
#include "support/game_test.h"

namespace shabgard {

namespace {

constexpr Color kClaimed = Color::bytes(255, 235, 4);

/// The reward screens, opened from the menu as a player would.
class LaddersTest : public GameTest {
 protected:
  // Loads the menu scene again on every call, so the screen is built anew from the preferences.
  // Tests look the screen up afresh afterwards instead of keeping a pointer to the old one.
  void open(const std::string& screen) {
    prefs().set(IntKey{"gamerun"}, 1);  // no promotion in the way
    play(concat("scene menu\ntap OpenRewards\nwait 0.3\ntap Open", screen, "\nwait 0.3"));
  }
  static reward_daily& ladder() { return *find<reward_daily>(); }
  static bool claimable() { return ladder().UiSpinButton->interactive; }
  static std::string label() { return ladder().UiSpinButtonText->text; }
  // A stamp in the form the ladder stores, as decimal text. A positive argument puts it in the
  // future.
  static std::string ticksFromNow(double seconds) {
    return std::to_string(wallClock().ticks() +
                          static_cast<std::int64_t>(seconds * WallClock::kTicksPerSecond));
  }
};

TEST_F(LaddersTest, TheLadderPaysOneStepADayAcrossReopeningAndRestarting) {
  // Declared first so that the folder outlives both runs of the game that save into it.
  const TemporaryFolder folder;
  restart(folder.file("save.db"));
  open("DailyReward");
  ASSERT_TRUE(claimable());
  EXPECT_EQ(label(), "دریافت");
  // The second tap falls on a locked button, so only the first step's 5 coins are paid.
  play("tap ClaimButton\nwait 0.1\ntap ClaimButton\nwait 0.1");
  EXPECT_EQ(prefs().get(keys::coins), 5);
  EXPECT_EQ(prefs().get(keys::dailyRewardStep), 1);
  EXPECT_FALSE(claimable());
  EXPECT_TRUE(label().starts_with("23 ساعت 59 دقیقه ")) << label();
  EXPECT_EQ(ladder().donegreen[0]->color, kClaimed);
  EXPECT_NE(ladder().donegreen[1]->color, kClaimed);

  // Writes the claim to the file before the restart reads it back.
  prefs().flush();
  restart(folder.file("save.db"));
  // Moves the clock past the stored stamp, which could otherwise lie ahead of it and count as long
  // past, opening the claim too early.
  play("clock +60");  // the simulated clock starts again at its fixed date
  open("DailyReward");
  EXPECT_FALSE(claimable());
  // 60 + 86340 makes the 86400 seconds of a day. The second step then pays 10, for 15 in all.
  play("clock +86340\nwait 0.1");
  EXPECT_TRUE(claimable());
  play("tap ClaimButton\nwait 0.1");
  EXPECT_EQ(prefs().get(keys::coins), 15);
  EXPECT_EQ(prefs().get(keys::dailyRewardStep), 2);
}

TEST_F(LaddersTest, TheReadinessTestCanBeCalledByName) {
  open("DailyReward");
  play("tap ClaimButton\nwait 0.1");
  play("call reward_daily.isWheelReady");
  EXPECT_NE(label(), "دریافت");
  // No wait stands between the clock and the call, so the label is expected to change by the call
  // itself.
  play("clock +86400\ncall reward_daily.isWheelReady");
  EXPECT_EQ(label(), "دریافت");
}

TEST_F(LaddersTest, AClaimPaysTheStepThatIsStoredAtTheClaim) {
  open("DailyReward");
  // The screen was drawn at step 0, so paying from what it showed would give 5 coins instead of
  // the item.
  prefs().set(keys::dailyRewardStep, 6);  // as a restore might, after the screen was drawn
  play("tap ClaimButton\nwait 0.1");
  EXPECT_EQ(prefs().get(keys::dailyRewardStep), 7);
  EXPECT_EQ(prefs().get(keys::coins), 0) << "step 6 is an item";
}

TEST_F(LaddersTest, TheWholeLadderPaysFiveThousandCoinsAndFifteenGemsAndThenShowsAsFinished) {
  open("DailyReward");
  // Calling RewClick directly goes round the locked button, which is what holds a player to one
  // claim a day. The last three calls come after step 100 and must neither pay nor move the step.
  for (int claim = 0; claim < 103; ++claim) ladder().RewClick();
  EXPECT_EQ(prefs().get(keys::coins), 5000);
  EXPECT_EQ(prefs().get(keys::gems), 15);
  EXPECT_EQ(prefs().get(keys::dailyRewardStep), 100);
  EXPECT_EQ(ladder().donegreen.count(), 100);
  EXPECT_EQ(ladder().donegreen[99]->color, kClaimed);
  EXPECT_EQ(label(), "تمام جایزه ها دریافت شد");

  // A stored step beyond the end, such as 130, counts as finished just like 100.
  for (const int step : {100, 130}) {
    prefs().set(keys::dailyRewardStep, step);
    prefs().set(keys::lastDailyReward, "");
    open("DailyReward");
    EXPECT_FALSE(claimable()) << step;
    EXPECT_EQ(label(), "تمام جایزه ها دریافت شد");
    // Gives the screen time to update, which must not put a countdown over the final label.
    play("wait 0.5");
    EXPECT_EQ(label(), "تمام جایزه ها دریافت شد");
  }
}

TEST_F(LaddersTest, TheCountdownShowsHoursMinutesAndSecondsAndAStampFromTheFutureIsLongPast) {
  prefs().set(keys::lastDailyReward, ticksFromNow(0.3));
  open("DailyReward");
  // The wait is in milliseconds. 3725.4 seconds is 3600 + 2 * 60 + 5.4, and the extra 320 makes up
  // for the time already run since the stamp, so the spare 0.4 keeps the seconds at 5.
  ladder().mstowait = 3725.4f * 1000 + 320;  // the frames since the stamp
  play("wait 0.02");
  EXPECT_EQ(label(), "1 ساعت 2 دقیقه 5 ثانیه ");

  prefs().set(keys::lastDailyReward, ticksFromNow(3600));
  open("DailyReward");
  EXPECT_TRUE(claimable());
}

class EventTrackTest : public LaddersTest {
 protected:
  // Stores the counters before opening, since the bars are judged as the screen comes up: two are
  // full and one stands at 74 of 75.
  EventTrackTest() {
    prefs().set(IntKey{"endeadcount_event4"}, 150);
    prefs().set(IntKey{"endeadcountsurvival_event4"}, 74);
    prefs().set(IntKey{"rarityS_event4"}, 50);
    open("EventTrack");
  }
  static Event_Rew& track() { return *find<Event_Rew>(); }
};

TEST_F(EventTrackTest, AFullBarPaysTenTokensOnceAndABarShortOfItsTargetNothing) {
  // Two full bars at 10 tokens each.
  EXPECT_EQ(prefs().get(keys::eventTokens), 20);
  EXPECT_TRUE(prefs().isSet(keys::eventBarClaimed(0)));
  EXPECT_FALSE(prefs().isSet(keys::eventBarClaimed(1)));
  EXPECT_TRUE(prefs().isSet(keys::eventBarClaimed(11)));
  EXPECT_FLOAT_EQ(track().challengeFill[1]->fill, 74.f / 75);
  open("EventTrack");
  EXPECT_EQ(prefs().get(keys::eventTokens), 20);
  EXPECT_EQ(play("print Event_Rew.eventToken.text"), "20\n");
}

TEST_F(EventTrackTest, RewardsAreBoughtWithTokensOrGemsAndTheLastOneShowsTheFinalReward) {
  // This reward costs 10 of the 20 tokens and pays out 50 gems, which the next purchase finds in
  // the purse.
  play("tap Reward12/Buy\nwait 0.1");
  EXPECT_EQ(prefs().get(keys::gems), 50);
  EXPECT_EQ(prefs().get(keys::eventTokens), 10);
  EXPECT_FALSE(track().Event_buy[12]->activeSelf());

  play("tap Reward1/Buy\nwait 0.1");  // 60 gems, with 50
  EXPECT_FALSE(prefs().isSet(keys::eventReward(1)));
  EXPECT_EQ(prefs().get(keys::gems), 50);

  prefs().set(keys::gems, 1000);
  prefs().set(keys::eventTokens, 200);
  for (int reward = 0; reward < 16; ++reward) {
    // Reward 12 is already taken and its button gone, so the other 15 complete the 16 that bring
    // up the final reward.
    if (reward != 12) play(concat("tap Reward", reward, "/Buy\nwait 0.05"));
  }
  EXPECT_EQ(prefs().get(keys::eventRewardsTaken), 16);
  EXPECT_EQ(prefs().get(keys::gems), 1000 - 750) << "and no more gems from reward 12";
  EXPECT_EQ(prefs().get(keys::eventTokens), 200 - 110);
  EXPECT_TRUE(track().finalrew->activeSelf());
}

TEST_F(EventTrackTest, APurchaseWithNoPriceSetCostsNothing) {
  // Called by name rather than through a Buy button, so the purchase goes ahead with an empty
  // purse.
  play("call Event_Rew.ELITEBUY 3");
  EXPECT_TRUE(prefs().isSet(keys::eventReward(3)));
  EXPECT_EQ(prefs().get(keys::gems), 0);
}

// A number of cleared waves and the totals that it must have paid. Markers count every milestone
// reached, whether it pays coins, gems or an item.
struct HordeCase {
  int cleared;
  int coins, gems, items, markers;
};

// Does not open the screen in a constructor, because the number of waves has to be stored first.
class HordeTrackTest : public LaddersTest, public testing::WithParamInterface<HordeCase> {};

TEST_P(HordeTrackTest, EveryMilestoneReachedIsMarkedAndPaysOnce) {
  const HordeCase& horde = GetParam();
  prefs().set(keys::hordeWaves, horde.cleared);
  // The second showing finds the milestones already paid and must leave the totals unchanged.
  for (int show = 0; show < 2; ++show) open("HordeTrack");
  EXPECT_EQ(prefs().get(keys::coins), horde.coins);
  EXPECT_EQ(prefs().get(keys::gems), horde.gems);
  int items = 0, marked = 0;
  // Flags 8 to 27 belong to the 20 milestones that give items; the other 8 of the 28 pay coins or
  // gems.
  for (int flag = 8; flag < 28; ++flag) items += prefs().isSet(keys::hordeMilestone(flag));
  for (const Ref<Image>& marker : find<horde_rew>()->donegreen) marked += marker->color == kClaimed;
  EXPECT_EQ(items, horde.items);
  EXPECT_EQ(marked, horde.markers);
  EXPECT_EQ(play("print horde_rew.hordelevel.text"), std::to_string(horde.cleared) + "\n");
}

// 9 and 10 waves stand on either side of the first milestone. At 60 waves, one item and two
// payments make 3 markers; at 2500, all 20 items and 8 payments make 28.
INSTANTIATE_TEST_SUITE_P(Milestones, HordeTrackTest,
                         testing::Values(HordeCase{9, 0, 0, 0, 0}, HordeCase{10, 100, 0, 0, 1},
                                         HordeCase{60, 100, 15, 1, 3}, HordeCase{1499, 1850, 85, 15, 22},
                                         HordeCase{2500, 1850, 135, 20, 28}));

}  // namespace

}  // namespace shabgard

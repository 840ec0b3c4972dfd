/*
 * Follows achievements from stored counters to their rewards and to the screens that show them.
 * The tests write counters into the preferences, let a Quest_track judge them, then read back the
 * reached marks, coins and gems. General and season rows are judged when a tracker starts, kill
 * rows when OnstartQuestKill is called. Payments are tried again after a repeated call, a new
 * scene or a restart, because a reward must be paid once only.
 */
#include <string>
#include <vector>

#include "keys/flow.h"
#include "keys/progression.h"
#include "keys/rewards.h"
#include "keys/world.h"
#include "platform/core/strings.h"
#include "platform/store/preferences.h"
#include "platform/ui/image.h"
#include "rewards/achievements/achievement_log.h"
#include "rewards/achievements/gem_achievements.h"
#include "rewards/achievements/quest_tracker.h"
#include "support/game_test.h"

namespace shabgard {

namespace {

using AchievementsTest = EmptySceneTest;

constexpr const char* kTracker = "{Quest_track: {toast: rewards/quest-toast}}";

struct KillCase {
  const char* counter;
  int value;
  int first, last;  ///< The kill achievements that it reaches; none when `last` < `first`.
};

class KillTableTest : public AchievementsTest, public testing::WithParamInterface<KillCase> {
 protected:
  // Counts Appear components in the scene, which equals the number of toasts as long as nothing
  // else there carries one.
  int toasts() { return std::stoi(play("print count Appear")); }
};

TEST_P(KillTableTest, ACounterReachesTheRowsThatItHasPassedAndEachPaysOnce) {
  const KillCase& kill = GetParam();
  place(kTracker);
  frames(2);
  // The tracker has already started with this counter unset, so whatever is reached comes from the
  // explicit call below.
  prefs().set(IntKey{kill.counter}, kill.value);
  find<Quest_track>()->OnstartQuestKill();
  frames(1);
  // Both ends are inclusive: rows 48 to 51 make 4, worth 200 coins, while 0 and -1 make none.
  const int reached = kill.last - kill.first + 1;
  // Goes through the whole table, so a counter that also reaches another counter's rows is caught.
  for (int row = 0; row < keys::kKillAchievements; ++row) {
    EXPECT_EQ(prefs().isSet(keys::killAchievement(row)), row >= kill.first && row <= kill.last) << row;
  }
  EXPECT_EQ(prefs().get(keys::coins), 50 * reached);
  EXPECT_EQ(prefs().get(keys::achievementsReached), reached);
  EXPECT_EQ(toasts(), reached);

  find<Quest_track>()->OnstartQuestKill();
  EXPECT_EQ(prefs().get(keys::coins), 50 * reached);
}

// 9 and 10 lie on either side of the first threshold; 600 passes five rows in a single call. The
// other counters own separate blocks of rows.
INSTANTIATE_TEST_SUITE_P(Rows, KillTableTest,
                         testing::Values(KillCase{"endeadcount", 9, 0, -1}, KillCase{"endeadcount", 10, 0, 0},
                                         KillCase{"endeadcount", 600, 0, 4},
                                         KillCase{"Wepr0dead", 250, 48, 51},
                                         KillCase{"deflectcount", 25, 114, 115},
                                         KillCase{"en_headshotcount", 1000, 108, 113}));

TEST_F(AchievementsTest, TheKeptTrackerJudgesTheGeneralRowsAtEachStartButNeverPaysTwice) {
  prefs().set(keys::heroLevel, 150);
  place(kTracker);
  frames(2);
  for (int row = 0; row < 5; ++row) EXPECT_TRUE(prefs().isSet(keys::generalAchievement(row))) << row;
  EXPECT_FALSE(prefs().isSet(keys::generalAchievement(5)));
  // Five rows reached at 50 coins each.
  EXPECT_EQ(prefs().get(keys::coins), 250);
  const Quest_track* kept = Quest_track::instance.get();

  // A kill counter is no business of the start, and a later tracker removes itself.
  prefs().set(keys::kills, 10);
  prefs().set(keys::goodMindChoices, 10);
  play("scene empty");
  place(kTracker);
  frames(2);
  // The first tracker outlives the change of scene, and the one placed second is gone.
  EXPECT_EQ(Quest_track::instance.get(), kept);
  EXPECT_EQ(all<Quest_track>().size(), 1u);
  EXPECT_TRUE(prefs().isSet(keys::generalAchievement(15)));
  EXPECT_FALSE(prefs().isSet(keys::killAchievement(0)));
  // Only row 15 adds its 50; paying the first five again would give 550.
  EXPECT_EQ(prefs().get(keys::coins), 300);
}

TEST_F(AchievementsTest, TheSeasonsKillsMeetItsChallengeWhichPaysFortyGemsOnce) {
  // One kill short of the 200 that the challenge asks for.
  prefs().set(keys::extremeKills, 199);
  place(kTracker);
  frames(2);
  EXPECT_FALSE(prefs().isSet(keys::seasonChallengeMet));
  prefs().set(keys::extremeKills, 200);
  // The second start finds the challenge already met and must leave the gems at 40.
  for (int start = 0; start < 2; ++start) {
    play("scene empty");
    place(kTracker);
    frames(2);
  }
  EXPECT_TRUE(prefs().isSet(keys::seasonChallengeDone(9)));
  EXPECT_EQ(prefs().get(keys::gems), 40);
  EXPECT_EQ(prefs().get(keys::seasonChallengesDone), 1);
  EXPECT_EQ(prefs().get(keys::coins), 0);
}

/// The log and the gem panel, opened from the menu.
class RewardScreensTest : public GameTest {
 protected:
  void open(const std::string& group, const std::string& screen) {
    prefs().set(keys::gameRuns, 1);  // no promotion in the way
    // The group and screen names complete the names of the buttons to tap, such as OpenRewards and
    // then OpenAchievements.
    play(concat("scene menu\ntap Open", group, "\nwait 0.3\ntap Open", screen, "\nwait 0.3"));
  }
  static int shown(const List<Ref<Object>>& marks) {
    int count = 0;
    for (const Ref<Object>& mark : marks) count += mark->activeSelf();
    return count;
  }
};

TEST_F(RewardScreensTest, TheLogMarksWhatIsExactlyReachedAndShowsTheSeason) {
  // Only the exact value "t" counts as reached. "done" and the capital "T" must leave their rows
  // unmarked, hence one kill mark and no general one.
  prefs().set(keys::killAchievement(7), "t");
  prefs().set(keys::killAchievement(8), "done");
  prefs().set(keys::generalAchievement(17), "T");
  prefs().set(keys::extremeKills, 100);
  prefs().setFlag(keys::seasonChallengeDone(9));
  open("Rewards", "Achievements");
  const Quest_done& log = *find<Quest_done>();
  ASSERT_EQ(log.KILL.count(), 120);
  ASSERT_EQ(log.GNRL.count(), 18);
  EXPECT_EQ(shown(log.KILL), 1);
  EXPECT_TRUE(log.KILL[7]->activeSelf());
  EXPECT_EQ(shown(log.GNRL), 0);
  // 100 of the 200 kills fill half the bar.
  EXPECT_FLOAT_EQ(log.SEASON[0]->fill, 0.5f);
  EXPECT_TRUE(log.SEASON[2]->object().activeSelf());
  EXPECT_EQ(play("print Quest_done.seasoncount1.text"), "100\n");
}

TEST_F(RewardScreensTest, GemAchievementsPayOnceAndAPrizeIsSoldOnceAndPaidAtOnce) {
  const TemporaryFolder folder;
  // A save on disk, unlike the fixture's own start, can be opened again by the second restart
  // below.
  restart(folder.file("save.db"));
  prefs().set(keys::heroLevel, 100);
  prefs().set(IntKey{"bowdead"}, 100);
  prefs().set(IntKey{"spbowbulletcount"}, 10);
  prefs().set(keys::achievementGems, 15);
  open("Rewards", "GemAchievements");
  const gem_challenge& panel = *find<gem_challenge>();
  // Opening the panel is what pays: the 15 already there grow to 120 through the two general and
  // four weapon ticks.
  EXPECT_EQ(prefs().get(keys::achievementGems), 15 + 20 + 85);
  EXPECT_EQ(shown(panel.tickgeneral), 2);
  EXPECT_EQ(shown(panel.tickwep_two), 4);

  play("tap \"جایزه‌ها\"\ntap Prize0/Buy\nwait 0.1");
  // The prize costs 100 of the 120 gems, and its 50 camp coins arrive with the purchase.
  EXPECT_EQ(prefs().get(keys::achievementGems), 20);
  EXPECT_EQ(prefs().get(keys::campCoins), 50);
  EXPECT_FALSE(panel.boughtprize[0]->activeSelf());
  EXPECT_TRUE(panel.doneprize[0]->activeSelf());

  // An owned, an unknown or an unaffordable prize costs nothing.
  prefs().set(keys::achievementGems, 300);
  play("call gem_challenge.buy 0\ncall gem_challenge.buy 12\ncall gem_challenge.buy x");
  EXPECT_EQ(prefs().get(keys::achievementGems), 300);
  prefs().set(keys::achievementGems, 99);
  play("call gem_challenge.buy 3");
  EXPECT_FALSE(prefs().isSet(keys::gemPrizeBought(3)));

  // Writes the purchase out before the restart opens the same file.
  prefs().flush();
  restart(folder.file("save.db"));
  open("Rewards", "GemAchievements");
  // Opening the panel again judges the same counters, yet the 99 gems stay, so the earlier
  // payments were remembered in the save.
  EXPECT_EQ(prefs().get(keys::achievementGems), 99);
  EXPECT_EQ(prefs().get(keys::campCoins), 50);
  EXPECT_FALSE(find<gem_challenge>()->boughtprize[0]->activeSelf());
}

}  // namespace

}  // namespace shabgard

/*
 * Exercises the three daily challenges from both sides: the holder, which judges the slots when
 * CHALLENGECOUNT is called, and the panel, which starts a new day and draws the progress bars. The
 * two share their state through the preferences, where a slot has a challenge id, a base-taken
 * flag, a base and a done flag. The first judgement of a slot stores its counter as the base, and
 * later ones compare the growth since then with the target. Tests therefore fill the slots, judge
 * once to fix the bases, raise the counters and judge again.
 */
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <set>

#include "keys/rewards.h"
#include "keys/world.h"
#include "platform/clock/wall_clock.h"
#include "platform/core/strings.h"
#include "platform/store/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/challenges/catalogue.h"
#include "rewards/challenges/challenge_holder.h"
#include "rewards/challenges/daily_panel.h"
#include "support/game_test.h"
#include "world/enemies/enemy.h"
#include "world/level_test.h"

namespace shabgard {
namespace {

/// The menu, which holds the challenge holder, with the day's three challenges set.
class DailyChallenges : public GameTest {
 protected:
  DailyChallenges() { play("scene menu\nwait 1"); }

  static Challenge& holder() { return *find<Challenge>(); }
  // Clears the base-taken flags along with storing the ids, so the next judgement takes a fresh
  // base for each slot. The done flags are left as they are.
  static void give(int first, int second, int third) {
    const int ids[] = {first, second, third};
    for (int slot = 0; slot < keys::kChallengeSlots; ++slot) {
      prefs().set(keys::challengeOf(slot), ids[slot]);
      prefs().setFlag(keys::challengeBaseTaken(slot), false);
    }
  }
  // Raises the counter before judging, so the judgement sees the new kill. Right after give(), the
  // first kill only fixes the base and does not count as progress.
  static void kill(int times = 1) {
    for (int kill = 0; kill < times; ++kill) {
      prefs().add(keys::kills);
      holder().CHALLENGECOUNT();
    }
  }
  static bool done(int slot) { return prefs().isSet(keys::challengeDone(slot)); }

  void openPanel() { play("tap Home/Dock/OpenRewards\ntap OpenChallenges\nwait 0.1"); }
  // Showing the panel anew makes it draw from preferences that a test has changed since it was
  // last opened.
  void reopenPanel() { play("key back\ntap OpenChallenges\nwait 0.1"); }
  static DAILY_CH& panel() { return *find<DAILY_CH>(); }
};

TEST(DailyChallengeCatalogue, EveryTaskNamesTheTargetThatItCounts) {
  ASSERT_EQ(dailyChallengeCount(), 95);
  for (int id = 0; id < 95; ++id) {
    const DailyChallenge& challenge = *dailyChallenge(id);
    const std::string& text = challenge.text;
    // Finds the first ASCII digit and lets atoi read up to the next character that is no digit, so
    // a text with 50 in it names 50. A text without a digit stands for a target of 1.
    const auto digit = std::ranges::find_if(text, [](char c) { return c >= '0' && c <= '9'; });
    const int named = digit == text.end() ? 1 : std::atoi(&*digit);
    EXPECT_EQ(challenge.target, named) << id;
  }
  EXPECT_EQ(dailyChallenge(47)->counter.name(), "Dash");
  EXPECT_EQ(dailyChallenge(44)->counter.name(), "endeadexplocount");
  EXPECT_EQ(dailyChallenge(92)->counter.name(), "Wepr5dead");
  // The lookup gives null one past the last id, for the id of an empty slot and below zero.
  EXPECT_FALSE(dailyChallenge(95));
  EXPECT_FALSE(dailyChallenge(keys::kNoChallenge));
  EXPECT_FALSE(dailyChallenge(-1));
}

TEST_F(DailyChallenges, AChallengeFinishesOnceItsCounterHasGrownByItsTarget) {
  prefs().set(keys::kills, 37);
  give(1, 47, keys::kNoChallenge);
  prefs().set(keys::coins, 0);
  kill();  // the base is taken with this kill in it
  EXPECT_EQ(prefs().get(keys::challengeBase(0)), 38);
  // Brings the counter to 47, a growth of 9 over the base of 38 and one short of the target of 10.
  // The kill after it makes 48 and finishes the slot.
  kill(9);
  EXPECT_FALSE(done(0));
  kill();
  EXPECT_TRUE(done(0));
  EXPECT_EQ(prefs().get(keys::coins), 50);
  EXPECT_EQ(prefs().get(keys::challengesDone), 1);
  EXPECT_EQ(prefs().get(keys::eventChallengesDone), 1);
  kill(30);
  EXPECT_EQ(prefs().get(keys::coins), 50);

  // The fifty dashes are fifty.
  prefs().add(IntKey{"Dash"}, 49);
  // Slot 1 took its base at the first judgement above, so all 49 dashes count towards its 50.
  holder().CHALLENGECOUNT();
  EXPECT_FALSE(done(1));
  prefs().add(IntKey{"Dash"});
  holder().CHALLENGECOUNT();
  EXPECT_TRUE(done(1));
  // An empty slot never finishes, so the day's bonus is not paid.
  EXPECT_FALSE(prefs().isSet(keys::allChallengesPaid));
}

TEST_F(DailyChallenges, ABaseAtTheTopOfItsRangeAsASpoiltSaveMayHoldLeavesTheChallengeOpen) {
  give(1, keys::kNoChallenge, keys::kNoChallenge);
  prefs().setFlag(keys::challengeBaseTaken(0));
  // With a target of 10, base plus target would be INT_MAX + 10, which no int holds. A sum that
  // wrapped to a negative number would make the slot look finished.
  prefs().set(keys::challengeBase(0), INT_MAX);
  prefs().set(keys::kills, INT_MAX);
  kill();
  EXPECT_FALSE(done(0));
}

TEST_F(DailyChallenges, ThreeChallengesFinishedTogetherPayThriceAndTheBonusOnce) {
  give(0, 0, 0);  // as on a new installation, before the first draw
  prefs().set(keys::coins, 0);
  prefs().set(keys::gems, 0);
  // Fixes the three bases. The second call sees a growth of 5 and pays 3 x 50 coins and the bonus
  // of 3 gems; the third must add nothing.
  holder().CHALLENGECOUNT();
  prefs().add(keys::kills, 5);
  holder().CHALLENGECOUNT();
  holder().CHALLENGECOUNT();
  EXPECT_TRUE(done(0) && done(1) && done(2));
  EXPECT_EQ(prefs().get(keys::coins), 150);
  EXPECT_EQ(prefs().get(keys::gems), 3);
  EXPECT_EQ(prefs().get(keys::challengeDaysDone), 1);
}

TEST_F(DailyChallenges, ALaterHolderJudgesOnceAndLeavesTheFirstInCharge) {
  // The reference is used again after the change of scene, so the first holder has to outlive the
  // menu.
  Challenge& first = holder();
  give(0, 1, 2);
  prefs().set(keys::challengeBaseTaken(0), "t");
  prefs().set(keys::challengeBase(0), 0);
  // Five kills over a base of 0 meet challenge 0's target exactly. Slots 1 and 2 have no base yet,
  // so the judgement in the new scene cannot finish them and only 50 coins are paid.
  prefs().set(keys::kills, 5);
  prefs().set(keys::coins, 0);
  play("scene ground\nwait 0.5");
  EXPECT_EQ(&holder(), &first);
  EXPECT_EQ(Challenge::instance.get(), &first);
  EXPECT_TRUE(done(0));
  EXPECT_EQ(prefs().get(keys::coins), 50);  // and no toast, as the menu has no pause controller

  first.Show_ServerErorr();
  first.Show_ServerErorr();
  EXPECT_EQ(first.a, 1);
  const std::string texts = play("list texts");
  const std::string notice = "ارتباط با سرور برقرار نشد";
  EXPECT_NE(texts.find(notice), std::string::npos);
  // The first and the last match are at the same place, so two calls leave a single notice.
  EXPECT_EQ(texts.find(notice), texts.rfind(notice));
}

TEST_F(DailyChallenges, TheFirstShowingStartsADayWithThreeDifferentChallenges) {
  // A stamp that does not parse as a time must be replaced by a fresh one, which std::stoull can
  // then read.
  prefs().set(keys::challengeDayStart, "not a time");
  openPanel();
  const auto start = std::stoull(prefs().get(keys::challengeDayStart));
  EXPECT_EQ(start, panel().lastWheelSpinned);
  EXPECT_NEAR(static_cast<double>(start), static_cast<double>(wallClock().ticks()), 1e8);
  std::set<int> ids;
  for (int slot = 0; slot < keys::kChallengeSlots; ++slot) ids.insert(prefs().get(keys::challengeOf(slot)));
  EXPECT_EQ(ids.size(), 3u);
  EXPECT_EQ(panel().text1->text, dailyChallenge(panel().a)->text);

  // Many days: never two alike.
  for (int day = 0; day < 200; ++day) {
    // Repeating the draw gives a clash that turns up only now and then many chances to show.
    panel().OnStart();
    EXPECT_NE(panel().a, panel().b);
    EXPECT_NE(panel().a, panel().c);
    EXPECT_NE(panel().b, panel().c);
  }
}

TEST_F(DailyChallenges, ADayEndsOnlyOnceItsTwentyFourHoursHavePassed) {
  openPanel();
  give(0, 1, 2);
  prefs().setFlag(keys::challengeDone(0));
  prefs().setFlag(keys::allChallengesPaid);
  // The wait adds 0.05 seconds, which still leaves the day just short of 86400. The next step of
  // 0.6 carries it over.
  play("clock +86399.5\nwait 0.05");
  EXPECT_TRUE(done(0));
  EXPECT_EQ(prefs().get(keys::challengeOf(0)), 0);
  play("clock +0.6\nwait 0.05");
  EXPECT_FALSE(done(0));
  EXPECT_FALSE(prefs().isSet(keys::allChallengesPaid));
  EXPECT_FALSE(prefs().isSet(keys::challengeBaseTaken(0)));
  EXPECT_FALSE(panel().doneall->active());
  // The next day's countdown starts at once, so a little under 24 hours is left.
  EXPECT_EQ(panel().textwait->text.substr(0, 3), "23 ");
}

TEST_F(DailyChallenges, ABarShowsTheProgressSinceTheHoldersBaseAndTheMarkFollowsTheBonus) {
  openPanel();
  give(0, 1, keys::kNoChallenge);
  prefs().set(keys::kills, 100);
  // Fixes the holder's bases at 100 kills. Two more kills then give 2/5 = 0.4 for slot 0 and 2/10
  // = 0.2 for slot 1.
  holder().CHALLENGECOUNT();
  prefs().add(keys::kills, 2);
  holder().CHALLENGECOUNT();
  reopenPanel();
  EXPECT_FLOAT_EQ(panel().done1->get<Image>()->fill, 0.4f);
  EXPECT_FLOAT_EQ(panel().done2->get<Image>()->fill, 0.2f);
  // This base equals the present count, so a bar measured from it would be empty.
  EXPECT_EQ(prefs().get(keys::challengePanelBase(0)), 102);  // the panel's own base is kept as well
  EXPECT_FALSE(panel().doneall->active());

  prefs().setFlag(keys::allChallengesPaid);
  prefs().setFlag(keys::challengeDone(1));
  reopenPanel();
  // A done slot shows a full bar even though its counter has grown by only 2 of 10.
  EXPECT_FLOAT_EQ(panel().done2->get<Image>()->fill, 1);
  EXPECT_TRUE(panel().doneall->active());
}

class ChallengesInALevel : public LevelTest {
 protected:
  // Frames run on both sides of the blow, so the enemy is in play before it is hit and its death
  // is dealt with before the caller reads any counter.
  void slay(const char* kind) {
    Enemy& enemy = *Template::named(concat("enemies/", kind)).spawn({hero().position().x + 12, 0})->get<Enemy>();
    frames(2);
    enemy.takeBlow(1000);
    frames(2);
  }
};

TEST_F(ChallengesInALevel, KillsOfEveryKindFinishAChallengeButAnArchersWaitsForTheNextJudgement) {
  prefs().set(keys::challengeOf(0), 0);
  prefs().set(keys::challengeOf(1), 44);
  prefs().set(keys::challengeOf(2), keys::kNoChallenge);
  for (int slot = 0; slot < keys::kChallengeSlots; ++slot) prefs().setFlag(keys::challengeBaseTaken(slot), false);
  // Fixes the bases before the first kill, which would otherwise be swallowed by the base.
  find<Challenge>()->CHALLENGECOUNT();
  prefs().set(keys::coins, 0);

  for (int kill = 0; kill < 4; ++kill) slay("swordsman");
  slay("archer");
  EXPECT_EQ(prefs().get(keys::kills), 5);
  // The archer brings the count to the target of 5 without a judgement. The bomber's death
  // triggers one, which finishes this slot late and slot 1 at the same time.
  EXPECT_FALSE(prefs().isSet(keys::challengeDone(0)));
  slay("bomber");
  EXPECT_TRUE(prefs().isSet(keys::challengeDone(0)));
  EXPECT_TRUE(prefs().isSet(keys::challengeDone(1)));
  // Two challenges pay 50 each; the lower bound leaves room for coins from elsewhere in the level.
  EXPECT_GE(prefs().get(keys::coins), 100);
  EXPECT_EQ(prefs().get(keys::challengesDone), 2);
}

}  // namespace
}  // namespace shabgard

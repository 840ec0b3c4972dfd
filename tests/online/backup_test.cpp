/*
 * Tests how the game's progress is restored from the server and uploaded to it again. The server's
 * record comes in five replies, one of numbers and four of lists, and the upload is one form
 * holding all of them. Entering the menu scene starts a restore and then a loop that uploads every
 * two seconds. The tests hold, spoil or replace replies to see when a restore may overwrite local
 * progress and when an upload must wait.
 */
#include <map>

#include "online/backup/stored_record.h"
#include "online_test.h"
#include "platform/clock/game_time.h"

namespace shabgard {
namespace {

using namespace protocol;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

class BackupTest : public OnlineTest {
 protected:
  /// The server's record: number i is 100 + i, and value i of list A to D is "A0", "A1"...
  BackupTest() {
    play("pref string user rostam");
    answerNumbers("101");
    // Path 0 serves the numbers, so list 0 is served by path 1, and so on.
    for (size_t list = 0; list < kListCount; ++list) {
      server.answer(kRestorePaths[list + 1],
                    {run(std::string(1, 'A' + list), listField(list).keys.size(), ',')});
    }
  }

  // Joins numbered values: run("", 3, ';', 102) gives "102;103;104".
  static std::string run(const std::string& stem, size_t count, char separator, size_t first = 0) {
    Values values;
    for (size_t i = 0; i < count; ++i) values.push_back(stem + std::to_string(first + i));
    return join(values, separator);
  }
  void answerNumbers(const std::string& level) {
    // 58 numbers in all: 100, the level, then 102 to 157. The level is apart because a 0 there
    // makes the record unusable.
    server.answer(kRestorePaths[0], {"100;" + level + ";" + run("", 56, ';', 102)});
  }
  size_t uploads() const { return server.calls(kUploadPath).size(); }
};

TEST_F(BackupTest, EveryValueReturnsToItsKeyAndLeavesAgainAtItsPlace) {
  // The line break after the last value must not end up in event1_13, which is expected as plain
  // D123.
  server.answer(kRestorePaths[4], {run("D", 124, ',') + "\r\n"});
  enterScene();
  // The keys expected as 0 are not filled by the restore, although the server sends a number for
  // every place.
  const std::map<std::string, int> numbers = {
      {"coin_yb", 100},  {"gem_yb", 102},  {"skin_cl", 111},           {"banner", 0},
      {"nickname", 0},   {"skill14", 143}, {"bundleboughtcount", 144}, {"endeadcountsurvival", 116},
      {"prestige", 152}, {"reserved", 0},  {"highscorerush", 150},     {"finalrew_event1", 157}};
  for (const auto& [key, value] : numbers) EXPECT_EQ(number(key), value) << key;
  const std::map<std::string, std::string> flags = {
      {"chest2_item3", "A28"}, {"chest12_item0", "A260"}, {"chest13_item49", "A359"}, {"qs_g0", "B17"},
      {"qs_k120", "B158"},     {"level2", "C51"},         {"level38", "C88"},         {"hair_cl", "C110"},
      {"hair_def", "C117"},    {"horde_rew29", "C151"},   {"chest11_item0", "D30"},   {"event1_13", "D123"}};
  for (const auto& [key, value] : flags) EXPECT_EQ(text(key), value) << key;

  play("pref int gem_yb -5\nwait 2");
  ASSERT_EQ(uploads(), 1u);
  const Values form = valuesOf(server.calls(kUploadPath)[0].body, '&');
  // The user name, 58 numbers and 4 lists make 63 places. A number stands at one plus its index
  // plus the lists before it: season_global has index 50 and three lists before it, hence 54.
  ASSERT_THAT(form, SizeIs(63));
  const std::map<int, std::string> places = {
      {0, "username=rostam"},    {1, "coin=100"},    {3, "gem=-5"},          {45, "chestopen=A0%2C"},
      {54, "season_global=150"}, {57, "reserved=0"}, {58, "SEASONAL=D0%2C"}, {62, "finalrew_event1=157"}};
  for (const auto& [place, start] : places) EXPECT_THAT(form[place], StartsWith(start));
  EXPECT_EQ(play("print SceneFader.lvlbuyname"), run("B", 159, ',') + ",\n");
}

TEST_F(BackupTest, AnUnusableReplyIsLeftOutWholeWhileTheOthersCount) {
  // In turn: one number too few, a last number that does not parse, a level of 0, and a full
  // record with status 500.
  const StandInServer::Answer unusable[] = {{run("", 57, ';', 100)},
                                            {run("", 57, ';', 100) + ";7x"},
                                            {"100;0;" + run("", 56, ';', 102)},
                                            {run("", 58, ';', 100), 500}};
  // One value short of the 360 that the list needs, since chest13_item49 is A359. List B is
  // spoiled by its status instead, so just C and D can count.
  server.answer(kRestorePaths[1], {run("A", 359, ',')});
  server.answer(kRestorePaths[2], {run("B", 160, ','), 404});
  for (const auto& answer : unusable) {
    server.answer(kRestorePaths[0], answer);
    play("pref string level2 local");
    enterScene();
    EXPECT_EQ(number("coin_yb"), 0);
    // The joined text can only be "C51" if lists A and B stored nothing and C replaced the local
    // value.
    EXPECT_EQ(text("chest1_item0") + text("qs_g0") + text("level2"), "C51");
    EXPECT_EQ(play("print getuserinfo.errormsg.active"), answer.status == 500 ? "true\n" : "false\n");
  }
  // Spaces, a plus sign and a closing separator are accepted.
  server.answer(kRestorePaths[0], {" +7\n;" + run("", 57, ';', 101) + ";"});
  enterScene();
  EXPECT_EQ(number("coin_yb"), 7);
  server.answer(kRestorePaths[0], {"-7;101;-2;" + run("", 55, ';', 103)});
  enterScene();
  EXPECT_EQ(number("coin_yb") + number("gem_yb"), 0) << "a restored purse is never in debt";
}

TEST_F(BackupTest, NothingIsUploadedUntilAnOwedRestoreHasSucceeded) {
  enterScene();
  server.answer(kRestorePaths[3], {"", 503});
  // One failed list makes the whole restore count as failed, so uploads stay blocked.
  play("pref string neterror t\ncall getuserinfo.onlogin\nwait 5");
  EXPECT_THAT(server.calls(kRestorePaths[0]), SizeIs(2)) << "owed, whatever isitdone and neterror say";

  server.answer(kRestorePaths[3], {""});
  // An HTML page with a good status does not settle the debt either.
  server.answer(kRestorePaths[0], {"<html>maintenance</html>"});
  play("scene menu\nwait 5");
  EXPECT_EQ(uploads(), 0u);

  // Level 0 is not stored, as seen above, but it is a proper answer, so the restore is no longer
  // owed and the first upload follows after two seconds.
  answerNumbers("0");
  play("scene menu\nwait 2.5");
  EXPECT_EQ(uploads(), 1u);
}

TEST_F(BackupTest, ASlowRestoreHoldsUploadsBackAndIsDroppedAfterASignOut) {
  server.hold(kRestorePaths[0]);
  // Five seconds would be time for two uploads if the restore were not pending.
  play("scene menu\nwait 5\ncall Login_check.LogOut");
  server.release();
  frames(8);
  EXPECT_EQ(uploads(), 0u);
  EXPECT_THAT(server.calls(kRestorePaths[4]), SizeIs(1));
  EXPECT_EQ(number("coin_yb"), 0);
}

TEST_F(BackupTest, ANewLoginReplacesTheRunningRestore) {
  server.hold(kRestorePaths[0]);
  play("scene menu");
  // The first restore must be under way, or the login would have nothing to replace.
  waitFor([&] { return !server.calls(kRestorePaths[0]).empty(); });
  play("pref string user sohrab\ncall getuserinfo.onlogin");
  server.release();
  frames(8);
  // List D is asked for once, for the new name, so the replaced restore never gets that far.
  ASSERT_THAT(server.calls(kRestorePaths[4]), SizeIs(1));
  EXPECT_EQ(server.calls(kRestorePaths[4])[0].body, "username=sohrab");
}

TEST_F(BackupTest, ARestoreSparesProgressThatTheServerHasNotTaken) {
  server.answer(kRestorePaths[2], {join(Values(160, "t"), ',')});  // so that no achievement pays coins
  enterScene();
  play("pref int coin_yb 900");
  // Eight frames are too few for an upload, so the 900 is still unsent when the restore arrives,
  // and it must survive.
  enterScene();
  EXPECT_EQ(number("coin_yb"), 900);

  play("wait 2");  // Taken; what the server says from now on is newer.
  enterScene();
  EXPECT_EQ(number("coin_yb"), 100);

  // A login differs from a new scene: its restore overwrites even unsent progress.
  play("pref int coin_yb 900\ncall getuserinfo.onlogin\nwait 0.2");
  EXPECT_EQ(number("coin_yb"), 100);
}

TEST_F(BackupTest, RestoredAchievementsRaiseTheirCountButNeverLowerIt) {
  server.answer(kRestorePaths[2], {join(Values(160, "t"), ',')});
  enterScene();
  // All flags of list B are set, which counts as 138 finished achievements. They pay no coins on
  // restoring, so the purse stays at the server's 100.
  EXPECT_EQ(number("quest_track_done"), 138);
  EXPECT_EQ(number("coin_yb"), 100);
  server.answer(kRestorePaths[2], {join(Values(160, ""), ',')});
  enterScene();
  // The flags themselves are cleared by the empty list; just the count is kept.
  EXPECT_EQ(text("qs_g0"), "");
  EXPECT_EQ(number("quest_track_done"), 138);
}

TEST_F(BackupTest, TheLoopPostsEveryTwoSecondsOfGameTimeAndMarksFailures) {
  server.answer(kUploadPath, {"", 500});
  play("scene menu\nwait 1.9");
  EXPECT_EQ(uploads(), 0u);
  // 1.9 + 2.4 = 4.3 seconds, so the uploads at 2 and 4 have both gone out and failed.
  play("wait 2.4\nexpect pref string neterror == t");
  EXPECT_EQ(uploads(), 2u);

  server.answer(kUploadPath, {""});
  enterScene();
  EXPECT_THAT(server.calls(kRestorePaths[0]), SizeIs(1)) << "no restore after a failed upload";
  // With game time stopped the loop posts nothing, so neterror keeps its old value until time runs
  // again.
  gameTime().scale = 0;
  play("wait 5\nexpect pref string neterror == t");
  gameTime().scale = 1;
  play("wait 2\nexpect pref string neterror == f");
}

TEST_F(BackupTest, NothingIsSentInASceneThatBeganSignedOut) {
  for (const std::string nobody : {"n", ""}) {
    // Writing the name later, without a login, starts neither a restore nor the loop: what counts
    // is who was signed in when the scene began.
    play("pref string user \"" + nobody + "\"\nscene menu\nwait 2.5\npref string user rostam\nwait 5");
  }
  EXPECT_EQ(uploads(), 0u);
  EXPECT_THAT(server.calls(kRestorePaths[0]), IsEmpty());
}

}  // namespace
}  // namespace shabgard

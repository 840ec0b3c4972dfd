/*
 * Tests how the leaderboards and the global goal turn the server's replies into rows, heads, sums
 * and stored gifts. A reply is a run of rows that each end in a semicolon, with fields parted by #
 * and, in one field, a comma list describing the player's look. The tests build such replies, show
 * a board and read the objects it made. Malformed rows are mixed with good ones to show that the
 * bad ones are dropped alone.
 */
#include <map>

#include "appearance/look/palette.h"
#include "online/backup/restore.h"
#include "online/boards/leaderboard.h"
#include "online_test.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace shabgard {
namespace {

using namespace protocol;
using Changes = std::map<int, std::string>;

class BoardsTest : public OnlineTest {
 protected:
  BoardsTest() { play("pref string user rostam\nscene menu"); }

  /// A row of zeros with an empty look list, but for the changes to its fields and to that list.
  static std::string row(const Changes& fieldChanges, const Changes& lookChanges = {}) {
    Values fields(15, "0"), look(152, "");
    for (const auto& [place, value] : lookChanges) look.set(place, value);
    fields.set(6, join(look, ','));
    // Applied after the look list is put in, so a change to field 6 replaces the whole list.
    for (const auto& [place, value] : fieldChanges) fields.set(place, value);
    return join(fields, '#') + ";";
  }
  /// The rows that a board builds of a reply.
  template <class Board>
  const std::vector<std::unique_ptr<Object>>& rowsOf(const std::string& reply) {
    // Searches hidden objects as well, since the board's screen is not open yet.
    Board& board = *findByName("Screens")->getInChildren<Board>(Search::All);
    server.answer(board.url.substr(board.url.rfind('/') + 1), {reply});
    play("show " + std::string(board.componentType().name) + "\nwait 0.1");
    return board.parent->children();
  }
  template <class T>
  static const T& part(const std::unique_ptr<Object>& row, const char* name) {
    return *row->descendant(name)->get<T>();
  }
};

TEST_F(BoardsTest, AMalformedRowIsSkippedAndTheOthersKeepTheirPlaces) {
  server.answer(kBoardPaths[0].ownRank, {"12#340"});
  // Good rows are the first, third and eighth. The others fail by too few fields, a field that
  // does not hold a usable number, a short look list or, for the last, a missing semicolon. Spaces
  // and a line break around a number do no harm.
  const auto& rows =
      rowsOf<leaderboard>(row({{0, "first"}, {1, " 7 "}, {2, " 0\n"}, {14, "3"}}) + "short#1;" +
                          row({{0, "third"}}) + row({{5, "x"}}) + row({{3, "9999"}}) + row({{13, "-1"}}) +
                          row({{6, ",,"}}) + row({{0, "eighth"}}) + "cut#off");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(part<Text>(rows[0], "KILL").text, " 7 ");
  EXPECT_EQ(part<Text>(rows[0], "count").text, "3");
  EXPECT_EQ(part<Text>(rows[0], "Rank").text + part<Text>(rows[0], "INFO2").text, "");
  // Skipped rows still use up a rank: the second row built has the cup of third place, and the
  // next one shows 8 and no cup.
  EXPECT_EQ(part<Image>(rows[1], "cup").color, Color::hex(0xb76444));
  EXPECT_EQ(part<Text>(rows[2], "Rank").text, "8");
  EXPECT_FALSE(rows[2]->descendant("cup")->activeSelf());
  play("expect leaderboard.ranktxt.text == \"12\"\nexpect leaderboard.loader.active == false");
}

TEST_F(BoardsTest, TheOwnRankIsShownWithoutADebugLine) {
  server.answer(kBoardPaths[0].ownRank, {"12#340"});
  testing::internal::CaptureStderr();
  rowsOf<leaderboard>(row({{0, "first"}}));
  // Capturing ends here, so the text holds just what was written while the board was built.
  const std::string logged = testing::internal::GetCapturedStderr();
  play("expect leaderboard.ranktxt.text == \"12\"");
  EXPECT_THAT(logged, testing::Not(testing::HasSubstr("FAWF")));
}

TEST_F(BoardsTest, AHeadWearsItsPlayersLookAndNoOthers) {
  // "Red" with a capital is not taken as a face dye, so the skin tone of field 4 shows. The second
  // row's "red" is taken.
  const std::string dressed = row({{4, "3"}, {5, "2"}, {12, "1"}, {13, "1"}},
                                  {{110, "black"}, {113, "Red"}, {115, "black"}, {116, "t"}, {117, "t"}});
  const auto& rows =
      rowsOf<leaderboard>(dressed + row({{4, "9"}, {5, "2"}}, {{113, "red"}, {115, "red"}, {117, "t"}}));
  const getuserinfo& pictures = *find<getuserinfo>();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(part<Sprite>(rows[0], "Hair S").picture, pictures.hair[1]);
  EXPECT_EQ(part<Sprite>(rows[0], "Hair S").color, Color::hex(0x191919));
  EXPECT_EQ(part<Sprite>(rows[0], "Ear R").color, skinToneColor(3));
  EXPECT_EQ(part<Sprite>(rows[0], "Head").material->detailColor, Color::hex(0x131313));
  EXPECT_EQ(part<Sprite>(rows[0], "Helmet F").color.a, 1);

  // This row follows a fully dressed one and must inherit neither its hair, its face detail nor
  // its helmet.
  EXPECT_EQ(part<Sprite>(rows[1], "Hair S").picture, pictures.hair[2]);
  EXPECT_EQ(part<Sprite>(rows[1], "Ear R").color, lookColor("red", Dyed::Face));
  EXPECT_FALSE(part<Sprite>(rows[1], "Head").material->detail);
  EXPECT_EQ(part<Sprite>(rows[1], "Helmet F").color.a, 0);

  // The same row wears hair[1] on the first board but hair[2] on this one.
  EXPECT_EQ(part<Sprite>(rowsOf<leaderboard4>(dressed).at(0), "Hair S").picture, pictures.hair[2]);
}

TEST_F(BoardsTest, ATabAsksOnceAndGetsItsAnswerWhileClosed) {
  server.answer(kBoardPaths[0].rows, {row({{0, "late"}})});
  server.answer(kBoardPaths[1].rows, {row({{0, "error page"}}), 500});
  // Held back so that the first tab's reply arrives after the second tab has been opened.
  server.hold(kBoardPaths[0].rows);
  play("show leaderboard\nwait 0.5\ntap LeaderboardsScreen/Tab1");
  server.release();
  play("wait 0.1");
  // The row is well formed, but status 500 keeps it out.
  EXPECT_TRUE(find<leaderboard1>()->parent->children().empty());
  play("tap LeaderboardsScreen/Tab0\nexpect text \"late\"");
  // Coming back shows the stored answer without a second request.
  EXPECT_EQ(server.calls(kBoardPaths[0].rows).size(), 1u);
}

TEST_F(BoardsTest, TheGlobalGoalSumsItsRowsAndStoresOnlyGifts) {
  // Five rows count: 5 + 1 + 1 + 1 + 4 = 12. The two "bad" rows and the unfinished last one are
  // left out of the sum. The goal of 20 and the two captions come from the last row that counts,
  // so the filler is 12 / 20 = 0.6.
  server.answer(kGlobalGoalPath,
                {"a#5#99#globaldone0&t#x&y;b#1#99#user&evil#x&y;c#1#99#event2_16&unlock#x&y;"
                 "d#1#99#finalrew_event3&16#x&y;bad#x#1#globaldone1&t#x&y;bad#50#1#globaldone2&t#x;"
                 "e#4#20#event3_15&unlock&more#goal&done;cut#9#9#globaldone3&t#x&y"});
  play(R"(show leaderboard_global
          wait 0.1
          expect leaderboard_global.all == 12
          expect leaderboard_global.filler.fill == 0.6
          expect leaderboard_global.loader.active == false
          expect text "goal"
          expect text "done")");
  // A row names a key and a value, but only certain keys may be written: user stays rostam and
  // event2_16 stays empty. Anything after a second & is dropped, so event3_15 is "unlock".
  EXPECT_EQ(text("globaldone0") + text("event3_15") + text("user"), "tunlockrostam");
  EXPECT_EQ(text("event2_16") + text("globaldone1") + text("globaldone2") + text("globaldone3"), "");
  EXPECT_EQ(number("finalrew_event3"), 16);
}

TEST_F(BoardsTest, TheGlobalGoalAsksNothingForASignedOutPlayer) {
  play(
      "pref string user n\nshow leaderboard_global\nwait 0.1\nexpect leaderboard_global.errorobj.active == "
      "true");
  EXPECT_TRUE(server.calls(kGlobalGoalPath).empty());
}

}  // namespace
}  // namespace shabgard

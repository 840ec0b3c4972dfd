/*
 * Plays the online screens against a loopback server whose replies are sound ones spoilt at
 * random. A sound reply is built for each path, and every round spoils them all afresh before it
 * walks the menu, signs in and opens the leaderboards. One Random, seeded by the test's parameter,
 * serves both the spoiling and the touches between screens, so one draw more or less changes all
 * that follows it.
 */
#include "online/backup/stored_record.h"
#include "online/protocol/endpoints.h"
#include "online/protocol/plain_text.h"
#include "online/protocol/replies.h"
#include "platform/store/preferences.h"
#include "sturdiness/wander.h"
#include "support/stand_in_server.h"

namespace shabgard {
namespace {

using namespace protocol;

/// Replies of the form that the server gives, for every path that the game asks.
std::vector<std::pair<std::string, std::string>> soundReplies() {
  // Numbers a stem upwards: `run("", 56, ';', 102)` gives 102 to 157, which after "100;101;" makes
  // 58 values.
  const auto run = [](const std::string& stem, std::size_t count, char separator, std::size_t first = 0) {
    Values values;
    for (std::size_t i = 0; i < count; ++i) values.push_back(stem + std::to_string(first + i));
    return join(values, separator);
  };
  std::vector<std::pair<std::string, std::string>> replies = {
      {kLoginPath, std::string(kLoggedIn)},
      {kSignUpPath, std::string(kSignedUp)},
      {kGlobalGoalPath, "a#5#99#globaldone0&t#x&y;b#1#99#event2_16&unlock#x&y;"},
      {kRestorePaths[0], "100;101;" + run("", 56, ';', 102)},
  };
  for (std::size_t list = 0; list < kListCount; ++list) {
    // Path 0 has its reply above, so list 0 goes to path 1, with as many values as the list has
    // keys: "A0", "A1" and on.
    replies.emplace_back(kRestorePaths[list + 1],
                         run(std::string(1, 'A' + list), listField(list).keys.size(), ','));
  }
  Values fields(15, "3");
  fields.set(0, "rostam");
  // A list inside a field: its commas sit within a row that is split by '#' and ended by ';'.
  fields.set(6, join(Values(152, "1"), ','));
  const std::string row = join(fields, '#') + ";";
  for (const BoardPaths& board : kBoardPaths) {
    replies.emplace_back(board.rows, row + row + row);
    replies.emplace_back(board.ownRank, "12#340");
  }
  return replies;
}

/// A reply spoilt in one of the ways that a network, a proxy or a broken server spoils them.
StandInServer::Answer mutated(std::string body, Random& random) {
  // The position may equal the length: `substr` then keeps the whole body, and `find_first_of`
  // finds nothing.
  const auto anywhere = [&] { return static_cast<std::size_t>(random.between(0, static_cast<int>(body.size()) + 1)); };
  switch (random.between(0, 8)) {
    case 0: return {body.substr(0, anywhere())};
    case 1: {
      const char kStrays[] = {';', '#', ',', '&', '-', '\n', '\0', '\xd8'};
      // The remainder brings a position at the end back to 0, and an empty body is passed over
      // because it would divide by zero.
      if (!body.empty()) body[anywhere() % body.size()] = kStrays[random.between(0, std::size(kStrays))];
      return {body};
    }
    case 2: {
      // The first digit from there on gets the sign: "12#340" searched from 1 becomes "1-2#340".
      // With no digit left, the reply goes out sound.
      const std::size_t at = body.find_first_of("0123456789", anywhere());
      if (at != body.npos) body.insert(at, "-");
      return {body};
    }
    case 3: {
      const std::size_t at = body.find_first_of("0123456789", anywhere());
      // Makes a number too large for a signed 64-bit integer.
      if (at != body.npos) body.insert(at, "99999999999999999999");
      return {body};
    }
    case 4: return {body + body};
    case 5: return {""};
    case 6: return {body, random.between(0, 2) ? 500 : 404};
    default: return {std::string(40'000, '#')};
  }
}

class MutatedReplies : public WanderTest, public testing::WithParamInterface<int> {
 protected:
  // Built once the base has started the game, and gone before the base ends it.
  StandInServer server;
};

/// Signed in, the menu and its online screens are walked while every reply is spoilt.
TEST_P(MutatedReplies, NeitherCrashNorDebtNorADeadEnd) {
  server.serveGame();
  Random random(GetParam() + 1);
  for (int round = 0, rounds = walkLength(4, 20); round < rounds && !HasFatalFailure(); ++round) {
    for (const auto& [path, reply] : soundReplies()) server.answer(path, mutated(reply, random));
    play("pref string user rostam");
    wander("menu", 20, GetParam() * 10 + round + 1);
    // Every asking screen once, each followed by a few careless touches.
    play("scene menu\nshow Login_check\nset Login_check.userInput.text \"rostam\"\n"
         "set Login_check.passInput.text \"secret\"\ncall Login_check.login_btn\nwait 0.5");
    for (int i = 0; i < 5; ++i) act(random);
    for (const char* board : {"leaderboard", "leaderboard1", "leaderboard2", "leaderboard3", "leaderboard4",
                              "leaderboard_global"}) {
      play("scene menu\nshow " + std::string(board) + "\nwait 0.3");
      for (int i = 0; i < 5; ++i) act(random);
    }
  }
  // A walk that asked for nothing would pass all the checks above, so each kind of request must
  // have arrived at least once.
  EXPECT_FALSE(server.calls(kRestorePaths[0]).empty());
  EXPECT_FALSE(server.calls(kLoginPath).empty());
  EXPECT_FALSE(server.calls(kBoardPaths[4].rows).empty());
  EXPECT_FALSE(server.calls(kGlobalGoalPath).empty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, MutatedReplies, testing::Range(0, 4));

}  // namespace
}  // namespace shabgard

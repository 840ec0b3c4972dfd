/*
 * Plays the game's client against a running server: signing up, logging in, uploading records,
 * restoring them and reading the boards. The session lives in the cookies of the shared web
 * client, so the account that logged in last is the one whose record may be written or read.
 * Uploads are checked for form first and then against the record stored before. The boards and the
 * common goal are worked out from the records that were taken.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <map>

#include "online/protocol/endpoints.h"
#include "online/protocol/plain_text.h"
#include "online/protocol/record_format.h"
#include "online/protocol/replies.h"
#include "server/posted_form.h"
#include "support/fetch.h"
#include "support/real_server.h"

namespace shabgard {
namespace {

using namespace protocol;
using Changes = std::map<std::string, std::string>;
using testing::HasSubstr;
using testing::StartsWith;

class WebServerTest : public EmptySceneTest {
 protected:
  WebServerTest() { server.serveGame(); }

  static Reply ask(const char* path, const Form& form = {}) { return fetch(serverAddress(path), form); }
  static Reply askFor(const char* path, const std::string& name) { return ask(path, {{"username", name}}); }
  static std::string signUp(const std::string& name, const std::string& password = "open sesame") {
    return ask(kSignUpPath, {{"username", name}, {"password", password}, {"email", "a@example.org"}}).body;
  }
  static std::string logIn(const std::string& name, const std::string& password = "open sesame") {
    return ask(kLoginPath, {{"username", name}, {"password", password}}).body;
  }
  // Leaves this name logged in, in place of any earlier one. A failed ASSERT here ends only this
  // helper, and the calling test goes on.
  static void join(const std::string& name) {
    ASSERT_EQ(signUp(name), kSignedUp);
    ASSERT_EQ(logIn(name), kLoggedIn);
  }
  /// A record of ones and empty lists, but for the changes.
  static Reply upload(const std::string& name, const Changes& changes = {}) {
    Form form = {{"username", name}};
    for (const RecordField& field : recordFields()) {
      // A list of n keys needs n values, which n - 1 commas separate: 4 empty values are ",,,".
      const std::string plain = field.isList ? std::string(field.keys.size() - 1, ',') : "1";
      form.emplace_back(field.name, changes.contains(field.name) ? changes.at(field.name) : plain);
    }
    return ask(kUploadPath, form);
  }

  RealServer server;
};

TEST_F(WebServerTest, AnAccountNeedsAFreePlainNameAndItsOwnPassword) {
  join("رستم");
  for (const char* name : {"رستم", "n", "a;bcd", "a#bcd", "a,bcd", "a&bcd", "ab\ncd", "abc\xff",
                           "a-name-that-is-far-too-long"}) {
    EXPECT_NE(signUp(name, "other password"), kSignedUp) << name;
    EXPECT_NE(logIn(name, "other password"), kLoggedIn) << name;
  }
  // As a login this text finds no account, and the next line shows that it is an ordinary name
  // that can be signed up.
  EXPECT_NE(logIn("' OR 1=1 --"), kLoggedIn);
  join("' OR 1=1 --");

  // The server is stopped first, so that nothing writes to the file while it is read. Argon2
  // hashes carry the first marker, and the password itself must not appear.
  server.stop();
  std::ifstream file(server.folder.file("server/players.db"), std::ios::binary);
  const std::string stored(std::istreambuf_iterator<char>(file), {});
  EXPECT_THAT(stored, HasSubstr("$argon2id$"));
  EXPECT_THAT(stored, testing::Not(HasSubstr("open sesame")));
}

TEST_F(WebServerTest, OneAccountCanNeitherReadNorOverwriteAnother) {
  join("rostam");
  ASSERT_FALSE(upload("rostam", {{"coin", "700"}}).failed());
  const auto expectShutOut = [] {
    EXPECT_EQ(upload("rostam").error, "HTTP 403");
    for (const char* path : kRestorePaths) EXPECT_EQ(askFor(path, "rostam").error, "HTTP 403");
  };
  join("sohrab");
  // The first round is asked while logged in as sohrab, the second with no session at all.
  expectShutOut();
  web().forgetCookies();
  expectShutOut();

  logIn("rostam");
  server.stop();
  server.start();
  // There is no new login after the restart, so both the session and the record with its 700 coins
  // must have outlived it.
  EXPECT_THAT(askFor(kRestorePaths[0], "rostam").body, StartsWith("700;1;"));
}

TEST_F(WebServerTest, ABadRecordIsRefusedWholeAndAFullOneIsTaken) {
  join("rostam");
  // 123 commas separate 124 values, so one comma more makes a list that is too long.
  const std::string rest(123, ',');
  const std::pair<Changes, const char*> cases[] = {
      {{{"gem", "1;2"}}, "HTTP 400"},
      {{{"gem", "2147483648"}}, "HTTP 400"},
      {{{"levelup", "0"}}, "HTTP 400"},
      {{{"SEASONAL", rest + ","}}, "HTTP 400"},
      {{{"SEASONAL", "t#" + rest}}, "HTTP 400"},
      {{{"SEASONAL", std::string(99, 't') + rest}}, "HTTP 400"},
      {{{"SEASONAL", std::string(66'000, 't') + rest}}, "HTTP 413"},
  };
  for (const auto& [changes, error] : cases) EXPECT_EQ(upload("rostam", changes).error, error);
  EXPECT_EQ(askFor(kUploadPath, "rostam").body, "malformed request: coin is missing");
  // The refused uploads changed nothing: the record still reads as that of a new account.
  EXPECT_THAT(askFor(kRestorePaths[0], "rostam").body, StartsWith("0;0;"));
  EXPECT_EQ(askFor(kRestorePaths[4], "rostam").body, "");

  // 360 markers of 20 characters and 359 commas make 7,559 characters, which must come back
  // unchanged.
  const std::string full = protocol::join(Values(360, "a-long-stored-marker"), ',');
  EXPECT_FALSE(upload("rostam", {{"chestopen", full}}).failed());
  EXPECT_EQ(askFor(kRestorePaths[1], "rostam").body, full);
}

TEST_F(WebServerTest, ARecordThatPlayCannotMakeIsRefusedAndCountsTowardNoGoal) {
  join("rostam");
  // The order matters, as each upload is judged against the last one taken. After 100 and then 140
  // kills, 139 is refused, and level 4 is refused after level 5. Level 1 passes only together with
  // a higher prestige. Fields that a row leaves out are sent as 1.
  const std::pair<Changes, bool> uploads[] = {
      {{{"endeadcount", "2147483647"}}, false},  // no first record starts so high
      {{{"endeadcount", "100"}, {"levelup", "5"}}, true},
      {{{"endeadcount", "151"}, {"levelup", "5"}}, false},  // more kills than a few seconds can make
      {{{"endeadcount", "140"}, {"levelup", "5"}}, true},
      {{{"endeadcount", "139"}, {"levelup", "5"}}, false},  // kills never fall
      {{{"endeadcount", "140"}, {"levelup", "4"}}, false},
      {{{"endeadcount", "140"}, {"levelup", "1"}, {"prestige", "2"}}, true},  // a new rank starts again
      {{{"endeadcount", "140"}, {"levelup", "151"}, {"prestige", "2"}}, false},
      {{{"endeadcount", "140"}, {"levelup", "1"}, {"prestige", "1"}}, false},
      {{{"endeadcount", "140"}, {"prestige", "2"}, {"chest1_item", "2147483647"}}, false},
      {{{"endeadcount", "140"}, {"prestige", "2"}, {"chestautumn_item", "-2147483648"}}, false},
      {{{"endeadcount", "140"}, {"prestige", "2"}, {"chal_done", "5"}}, false},
  };
  for (const auto& [changes, taken] : uploads) {
    const Reply reply = upload("rostam", changes);
    EXPECT_EQ(reply.failed(), !taken) << changes.begin()->second << " " << reply.body;
    if (!taken) {
      EXPECT_THAT(reply.body, StartsWith("implausible record: "));
    }
  }
  EXPECT_THAT(askFor(kBoardPaths[0].ownRank, "rostam").body, StartsWith("1#140"));
  // The goal counts the 140 kills of the latest record, not the sum of the three that were taken.
  EXPECT_THAT(ask(kGlobalGoalPath).body, StartsWith("0#140#100#globaldone0&t#"));
}

// The numbers in these sentences are the server's own limits and counts, filled into slots.
TEST_F(WebServerTest, ARefusedSignUpAndTheCommonGoalSayTheirNumbersInWholeSentences) {
  // The sign-up sentences write their numbers in Persian digits, the goal's sentences in Latin
  // ones.
  EXPECT_EQ(signUp("n"), "نام کاربری باید ۴ تا ۲۰ حرف باشد");
  EXPECT_EQ(signUp("rostam", "short"), "رمز عبور باید ۶ تا ۱۲۸ حرف باشد");
  join("rostam");
  upload("rostam", {{"endeadcount", "140"}});
  EXPECT_EQ(ask(kGlobalGoalPath).body,
            "0#140#100#globaldone0&t#همه با هم 100 دشمن را از پا درآورید&به همه‌ی هدف‌ها رسیدید;"
            "1#0#300#&#همه با هم 300 دشمن را از پا درآورید&140 از 300;");
}

TEST(PostedFormTest, RefusesWhatIsNotAForm) {
  EXPECT_EQ(server::PostedForm("a=b+c%21&d=")["a"], "b c!");
  // In order: nothing, no equals sign, an escape cut short, two escapes that are not hex digits, a
  // repeated name and a second equals sign.
  for (const char* body : {"", "a", "a=%2", "a=%zz", "a=%-1", "a=1&a=2", "a=b=c"}) {
    // The braces matter: with round brackets this statement would declare a new variable called
    // body and parse nothing.
    EXPECT_THROW(server::PostedForm{body}, server::Refusal) << body;
  }
}

TEST_F(WebServerTest, EachBoardRanksItsOwnScoreAndAllKillsCountTowardTheGoal) {
  join("rostam");
  upload("rostam", {{"endeadcount", "90"}, {"chal_done", "5"}, {"season_global", "8"}, {"prestige", "3"}});
  join("sohrab");
  upload("sohrab", {{"endeadcount", "30"}, {"levelup", "40"}, {"highscore", "900"}});

  // The boards go by kills, level, challenges done, high score and season score. Rostam leads the
  // even ones and sohrab the odd ones, hence the test on board % 2 below.
  const char* leaders[] = {"rostam#90#", "sohrab#40#", "rostam#5#", "sohrab#900#", "rostam#8#"};
  for (size_t board = 0; board < kBoardPaths.size(); ++board) {
    EXPECT_THAT(ask(kBoardPaths[board].rows).body, StartsWith(leaders[board]));
    EXPECT_THAT(askFor(kBoardPaths[board].ownRank, "sohrab").body, StartsWith(board % 2 ? "1#" : "2#"));
  }
  EXPECT_THAT(ask(kBoardPaths[0].rows).body, HasSubstr("#3;sohrab#"));
  EXPECT_EQ(askFor(kBoardPaths[0].ownRank, "n").body, "-");
  // The goal adds up both players, 90 + 30 = 120. The empty last value comes from the semicolon
  // that ends the reply.
  EXPECT_THAT(valuesOf(ask(kGlobalGoalPath).body, ';'),
              testing::ElementsAre(StartsWith("0#120#100#globaldone0&t#"), StartsWith("1#0#300#&#"), ""));
}

}  // namespace
}  // namespace shabgard

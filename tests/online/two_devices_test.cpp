/*
 * Plays whole account stories through the real menu against a real server: signing up, moving
 * between devices, outages, logging out and expired sessions. A device is a save file in the
 * server's folder, and switching to it restarts the game on that file. The server outlives these
 * restarts, so what one device uploaded is there for the next. Most steps are scripts that tap and
 * type as a player would, followed by checks of stored values and visible texts.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "platform/core/strings.h"
#include "support/real_server.h"
#include "support/stand_in_server.h"

namespace shabgard {
namespace {

/// Players at the real menu, against the real server over HTTPS. Each device has a save of its own.
class TwoDevicesTest : public GameTest {
 protected:
  explicit TwoDevicesTest(const server::Limits& limits = {}) : server(limits) {}
  // Restarts while the server member still exists, since the device's save lies in its folder and
  // members are destroyed only after this body.
  ~TwoDevicesTest() override { restart(); }

  // The same name opens the same save again, so a device keeps its progress and its session when a
  // test returns to it.
  void switchOn(const std::string& device) {
    restart(server.folder.file(device));
    server.serveGame();
    // No challenges of the day, which the kills that these tests write without a fight would finish.
    play("pref int chal0 1000\npref int chal1 1000\npref int chal2 1000\nscene menu\nwait 0.5");
  }
  void fillIn(const std::string& field, const std::string& text) {
    play(concat("tap ", field, "\ntype \"", text, "\""));
  }
  void signUp(const std::string& name) {
    play("tap AccountBadge\nwait 0.5");
    fillIn("SignUp/Name", name);
    for (const char* field : {"SignUp/Password", "SignUp/PasswordAgain"}) fillIn(field, "open sesame");
    for (const char* field : {"SignUp/Email", "SignUp/EmailAgain"}) fillIn(field, "a@example.org");
    play("tap SignUp/Submit\nwait 0.5");
  }
  void logIn(const std::string& name) {
    play("tap AccountBadge\nwait 0.5");
    fillIn("LogIn/Name", name);
    fillIn("LogIn/Password", "open sesame");
    // The typed password must not be among the texts on screen.
    EXPECT_THAT(play("list texts"), testing::Not(testing::HasSubstr("open sesame")));
    play("tap LogIn/Submit\nwait 0.5");
  }
  /// Through the loading screen, and on until the first upload is done.
  void proceed() { play("tap Profile/Proceed\nwait 7"); }

  RealServer server;
};

TEST_F(TwoDevicesTest, ProgressFollowsItsPlayerAndBothPlayersAreRanked) {
  switchOn("phone");
  play("pref int coin_yb 750\npref int endeadcount 70\npref string level2 unlocked");
  signUp("رستم");
  // Signing up must keep the progress made before there was an account.
  play("expect text \"رستم\"\nexpect pref int coin_yb == 750");
  proceed();

  switchOn("tablet");
  logIn("رستم");
  play("expect pref int coin_yb == 750\nexpect pref string level2 == unlocked\npref int coin_yb 800");
  proceed();

  switchOn("phone");  // Still signed in, by its cookie.
  play("expect pref int coin_yb == 800");

  switchOn("friend");
  // Fewer than the 70 of the first player, hence rank 2 below, and 70 + 40 = 110 for the global
  // goal.
  play("pref int endeadcount 40");
  signUp("sohrab");
  proceed();
  play(R"(tap OpenOnline
          wait 0.5
          tap OpenLeaderboards
          wait 0.5
          expect text "رستم"
          expect text "sohrab"
          expect leaderboard.ranktxt.text == "2"
          key back
          wait 0.5
          tap OpenGlobalGoal
          wait 0.5
          expect leaderboard_global.all == 110
          expect pref string globaldone0 == t)");
}

TEST_F(TwoDevicesTest, ProgressMadeWhileTheServerIsDownIsKeptAndSentLater) {
  switchOn("phone");
  signUp("rostam");
  proceed();
  server.stop();
  // The failure mark is cleared by hand, so that it cannot be what saves the 300 coins from the
  // restore after the restart.
  play("pref int coin_yb 300\nwait 3\nexpect pref string neterror == t\npref string neterror f");

  server.start();
  switchOn("phone");
  // Three seconds leave time for an upload, which the tablet's login then depends on.
  play("expect pref int coin_yb == 300\nwait 3");
  switchOn("tablet");
  logIn("rostam");
  play("expect pref int coin_yb == 300");
}

TEST_F(TwoDevicesTest, LoggingOutEndsTheDevicesAccessToTheAccount) {
  switchOn("phone");
  signUp("rostam");
  // Writing the name back into the save does not sign the player in again: the session is gone, so
  // he is signed out and told why.
  play(R"(tap Profile/LogOut
          expect pref string user == n
          expect Login_check.SpassInput.text == ""
          expect text "ثبت نام"
          pref string user rostam
          scene menu
          wait 3
          expect pref string user == n
          expect text "ورودت به حساب پایان یافت؛ برای پشتیبان‌گیری دوباره وارد شو")");
}

class ShortSessionsTest : public TwoDevicesTest {
 protected:
  ShortSessionsTest() : TwoDevicesTest(shortSessions()) {}
  // Static, because it is called for the base class's argument before this object exists.
  static server::Limits shortSessions() {
    server::Limits limits;
    limits.sessionLifetime = kLifetime;
    return limits;
  }
  // Long enough that signing up and the first look fit in it on a slow, crowded machine.
  static constexpr std::chrono::seconds kLifetime{10};
};

TEST_F(ShortSessionsTest, ADeviceWhoseSessionHasEndedIsSignedOutAndToldSo) {
  switchOn("phone");
  signUp("rostam");
  proceed();
  play("expect pref string user == rostam\nexpect pref string neterror == f");
  // The session runs out in real time at the server, so the test sleeps 11 seconds for a lifetime
  // of 10.
  std::this_thread::sleep_for(kLifetime + std::chrono::seconds(1));
  // Long enough for the next upload to be refused. That signs the player out but does not count as
  // a network failure, so neterror stays f.
  play(R"(wait 2.5
          expect pref string user == n
          expect text "ورودت به حساب پایان یافت؛ برای پشتیبان‌گیری دوباره وارد شو"
          expect pref string neterror == f)");
  logIn("rostam");
  play("expect pref string user == rostam");
}

TEST_F(TwoDevicesTest, AServerWithAnotherCertificateIsRefused) {
  switchOn("phone");
  const StandInServer other;
  // The game now expects the certificate of another server while it still talks to the real one,
  // so the sign-up must fail.
  web().settings.certificateFile = other.certificateFile();
  signUp("rostam");
  play("expect pref string user == n");
  EXPECT_THAT(play("print Login_check.smessage.text"), testing::HasSubstr("certificate"));
}

}  // namespace
}  // namespace shabgard

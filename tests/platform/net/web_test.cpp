/*
 * Checks the game's web requests against a server run by the test itself. A test sets the server's
 * answers, asks through fetch or a routine, and compares the reply with the calls the server
 * noted. Some tests change web().settings to break the trust between the two or to shorten the
 * time limit. Held answers let a test act while a request is under way.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/clock/game_time.h"
#include "support/fetch.h"
#include "support/probe.h"
#include "support/stand_in_server.h"

namespace shabgard {
namespace {

class WebTest : public ProbeTest {
 protected:
  WebTest() { server.serveGame(); }
  static Reply ask(const std::string& path, const Form& form = {}) {
    return fetch(serverAddress(path), form);
  }

  StandInServer server;
};

// Writes to its owner only after the reply, by which time the owner may have been destroyed. The
// routine must then have ended with it.
Routine askSlowly(Probe& owner) {
  const Reply reply = co_await get(serverAddress("slow"));
  owner.words = reply.body;
}

TEST_F(WebTest, PostsAFormInOrderAndEncoded) {
  server.answer("form", {"پاسخ\n"});
  EXPECT_EQ(ask("form", {{"z", "a b&c=,"}, {"a", "ش"}, {"none", ""}}).content(), "پاسخ\n");
  // The fields keep the order given, not that of the alphabet. A space becomes %20 rather than a
  // plus, ش its two UTF-8 bytes D8 B4, and an empty value keeps its name.
  EXPECT_EQ(server.calls("form")[0].body, "z=a%20b%26c%3D%2C&a=%D8%B4&none=");
  EXPECT_EQ(server.calls("form")[0].contentType, "application/x-www-form-urlencoded");
}

TEST_F(WebTest, AnErrorStatusARedirectAndAnOversizedReplyAllFail) {
  server.answer("missing", {"no such page", 404});
  EXPECT_EQ(ask("missing").error, "HTTP 404");
  EXPECT_EQ(ask("missing").body, "no such page");
  // content() is empty for a failed reply, though body still holds the error page.
  EXPECT_EQ(ask("missing").content(), "");

  server.answer("moved", {"", 307, "Location", server.url() + "/elsewhere"});
  EXPECT_TRUE(ask("moved").failed());
  EXPECT_THAT(server.calls("elsewhere"), testing::IsEmpty());

  // 3 << 20 is 3 MiB. Nothing of a reply that is too long is handed on, not even its beginning.
  server.answer("huge", {std::string(3 << 20, 'x')});
  EXPECT_TRUE(ask("huge").failed());
  EXPECT_EQ(ask("huge").body, "");
}

TEST_F(WebTest, OnlyTheRightCertificateForTheRightHostIsAccepted) {
  const StandInServer impostor;
  web().settings.certificateFile = impostor.certificateFile();
  EXPECT_TRUE(ask("page").failed());
  EXPECT_TRUE(fetch(impostor.url() + "/page").failed())
      << "the certificate counts for the game's server alone";

  server.serveGame();
  // Keeps the port and changes only the host, so the certificate is the right one but the name is
  // not.
  web().settings.serverUrl = "https://localhost" + server.url().substr(server.url().rfind(':'));
  EXPECT_TRUE(ask("page").failed());
  EXPECT_TRUE(fetch("file:///etc/passwd").failed());
  // The connections were refused before any request was sent, so neither server saw one.
  EXPECT_THAT(server.calls("page"), testing::IsEmpty());
  EXPECT_THAT(impostor.calls("page"), testing::IsEmpty());
}

TEST_F(WebTest, FramesGoOnDuringARequestAndARoutineMayEndBeforeItsReply) {
  Probe& patient = *place("Probe: {}").get<Probe>();
  Probe& gone = *place("Probe: {}").get<Probe>();
  server.answer("slow", {"at last"});
  server.hold("slow");
  gameTime().scale = 0;
  askSlowly(patient);
  askSlowly(gone);
  // Both requests must have arrived before one asker is destroyed, or its reply would not be one
  // that comes too late.
  waitFor([&] { return server.calls("slow").size() == 2; });
  gone.object().destroy();
  frames(10);
  EXPECT_EQ(patient.words, "");

  server.release();
  frames(1);
  EXPECT_EQ(patient.words, "at last");
}

TEST_F(WebTest, ARequestFailsAtItsTimeLimit) {
  server.hold("slow");
  web().settings.simulated = true;
  web().settings.timeLimit = 0.2f;
  EXPECT_TRUE(ask("slow").failed());
}

TEST_F(WebTest, CookiesOutliveARunPrivatelyUntilTheyAreForgotten) {
  const TemporaryFolder folder;
  // Starts a new run on the same save and returns the cookie that the server receives from it. The
  // server has to be set up again after each restart.
  const auto cookieOfNextRun = [&] {
    restart(folder.file("save"));
    server.serveGame();
    ask("page");
    return server.calls("page").back().cookie;
  };
  server.answer("login", {"", 200, "Set-Cookie", "session=abc; Secure; HttpOnly"});
  EXPECT_EQ(cookieOfNextRun(), "");
  ask("login");
  // Only the name and value go back to the server, not the attributes. The cookie has no expiry
  // date, yet it is kept for the next run.
  EXPECT_EQ(cookieOfNextRun(), "session=abc");
  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(folder.file("save.cookies")).permissions(),
            perms::owner_read | perms::owner_write);

  web().forgetCookies();
  EXPECT_EQ(cookieOfNextRun(), "");
  restart();
}

TEST_F(WebTest, OnlyWebAddressesAreOpened) {
  EXPECT_TRUE(openUrl("https://example.org/a;b"));
  for (const char* url : {"", "--help", "file:///etc/passwd", "/bin/sh"}) EXPECT_FALSE(openUrl(url)) << url;
}

}  // namespace
}  // namespace shabgard

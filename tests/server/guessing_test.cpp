/*
 * Checks how the server holds back password guessing, counted by name and by address, and how it
 * limits password hashing under load. The login tests talk to a real server with short limits and
 * time its replies. A refused login reads just like a wrong password, so the tests tell the two
 * apart by sending the right password. The last test drives the hashing gate alone with three
 * threads.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <future>
#include <thread>

#include "online/protocol/endpoints.h"
#include "online/protocol/replies.h"
#include "server/hashing_gate.h"
#include "support/fetch.h"
#include "support/real_server.h"

namespace shabgard {
namespace {

using namespace std::chrono_literals;
using namespace protocol;
using Clock = std::chrono::steady_clock;

constexpr const char* kWrong = "نام کاربری یا رمز عبور درست نیست";

/// A server that forgives quickly, so that a test can wait for it.
class GuessingTest : public EmptySceneTest {
 protected:
  explicit GuessingTest(server::Limits limits = quick()) : server(limits) { server.serveGame(); }
  static server::Limits quick() {
    server::Limits limits;
    // Guesses 1 and 2 are answered at once, 3 and 4 wait for the delay, and from the fifth on the
    // name is refused until the refusal time has passed.
    limits.perName = {2, 4};
    limits.firstDelay = 1s;
    limits.longestDelay = 1s;
    limits.refusalTime = 5s;
    limits.signUpsPerAddress = 3;
    return limits;
  }

  static std::string signUp(const std::string& name) {
    return fetch(serverAddress(kSignUpPath),
                 {{"username", name}, {"password", "open sesame"}, {"email", "a@b.org"}})
        .body;
  }
  /// The reply, and how long it took.
  static std::pair<std::string, Clock::duration> logIn(const std::string& name, const std::string& password) {
    // The time covers the whole request, so the checks on it allow for more than the server's own
    // delay.
    const auto begun = Clock::now();
    std::string reply = fetch(serverAddress(kLoginPath), {{"username", name}, {"password", password}}).body;
    return {reply, Clock::now() - begun};
  }

  RealServer server;
};

TEST_F(GuessingTest, WrongPasswordsForANameAreSlowedDownThenRefusedForAWhile) {
  ASSERT_EQ(signUp("rostam"), kSignedUp);
  for (int free = 0; free < 2; ++free) EXPECT_LT(logIn("rostam", "guess").second, quick().firstDelay);
  const auto [third, slowed] = logIn("rostam", "guess");
  EXPECT_EQ(third, kWrong);
  EXPECT_GE(slowed, quick().firstDelay);
  EXPECT_EQ(logIn("rostam", "guess").first, kWrong);

  EXPECT_EQ(logIn("rostam", "open sesame").first, kWrong);  // refused, right password or not
  EXPECT_EQ(logIn("sohrab", "guess").first, kWrong);        // other names go on as before
  std::this_thread::sleep_for(quick().refusalTime);
  EXPECT_EQ(logIn("rostam", "open sesame").first, kLoggedIn);
}

class GuessingFromOneAddressTest : public GuessingTest {
 protected:
  GuessingFromOneAddressTest() : GuessingTest(fromOneAddress()) {}
  static server::Limits fromOneAddress() {
    server::Limits limits = quick();
    // The limits by name are set out of reach, so that a refusal here can come only from the count
    // by address.
    limits.perName = {100, 200};
    limits.perAddress = {2, 3};
    return limits;
  }
};

TEST_F(GuessingFromOneAddressTest, AnAddressThatGuessesManyNamesIsRefusedAndMakesFewAccounts) {
  for (const char* name : {"rostam", "sohrab", "tahmineh"}) EXPECT_EQ(signUp(name), kSignedUp);
  EXPECT_NE(signUp("gordafarid"), kSignedUp);
  // Three wrong guesses use up the address's allowance, though no name is guessed twice and zal1
  // has no account. The right password for tahmineh then fails as well.
  for (const char* name : {"rostam", "sohrab", "zal1"}) EXPECT_EQ(logIn(name, "guess").first, kWrong);
  EXPECT_EQ(logIn("tahmineh", "open sesame").first, kWrong);
}

TEST_F(GuessingTest, ALoginTakesAsLongForANameThatHasNoAccount) {
  ASSERT_EQ(signUp("rostam"), kSignedUp);
  // Two guesses stay within the free ones for rostam, so no delay is added to the time that is
  // compared.
  const auto known = logIn("rostam", "guess").second + logIn("rostam", "guess").second;
  const auto unknown = logIn("nobody1", "guess").second + logIn("nobody2", "guess").second;
  EXPECT_GT(unknown, known / 2);
  EXPECT_LT(unknown, known * 2);
}

TEST(HashingGateTest, OneHashingAtATimeAndAFullWaitingRoomIsRefused) {
  server::HashingGate gate(1, 1);
  // The first thread reports that it is inside and stays there until released. Without that wait
  // the others could pass before the gate is occupied.
  std::promise<void> entered, release;
  std::thread first([&] {
    gate.pass([&] {
      entered.set_value();
      release.get_future().wait();
      return 0;
    });
  });
  entered.get_future().wait();
  // Of two more, one waits for its turn and the other finds the waiting room full.
  std::atomic<int> ran = 0, refused = 0;
  const auto another = [&] {
    try {
      gate.pass([&] { return ++ran; });
    } catch (const server::Refusal& refusal) {
      if (refusal.status == 503) ++refused;
      // The refusal itself frees the first thread, and then the waiting one runs. So ran ends at
      // 1, as the first does not count itself.
      if (refused == 1) release.set_value();
    }
  };
  std::thread second(another), third(another);
  for (std::thread* thread : {&first, &second, &third}) thread->join();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(refused, 1);
}

}  // namespace
}  // namespace shabgard

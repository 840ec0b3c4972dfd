#pragma once

#include <chrono>
#include <cstddef>

namespace shabgard::server {

/// What the server allows a client, and for how long. The defaults are the server's own; docs/online.md
/// gives the reasons.
struct Limits {
  /// A request's head and body, and the time for them to arrive, from the connection's opening or the
  /// end of its last reply; the time for a reply to leave.
  size_t longestHead = 8 * 1024;
  size_t largestBody = 64 * 1024;
  std::chrono::milliseconds timeToArrive{10'000}, timeToLeave{10'000};
  size_t mostConnections = 1000;

  /// Failed logins, counted for a name and, more loosely, for an address: so many go free, then each is
  /// answered a delay later that doubles from `firstDelay` up to `longestDelay`, and from `refusedAfter`
  /// on every login is refused for `refusalTime` after the last failure.
  struct Guessing {
    int freeFailures, refusedAfter;
  };
  Guessing perName{3, 10}, perAddress{30, 100};
  std::chrono::milliseconds firstDelay{1'000}, longestDelay{16'000}, refusalTime{15 * 60'000};
  /// Accounts made from one address within `signUpWindow`.
  int signUpsPerAddress = 10;
  std::chrono::milliseconds signUpWindow{60 * 60'000};
  /// A session ends when it has not been used for `sessionIdle`, and at the latest `sessionLifetime` after
  /// its login.
  std::chrono::seconds sessionIdle{30 * 24 * 60 * 60}, sessionLifetime{365 * 24 * 60 * 60};
  /// Password hashings (64 MiB each) that run at once, and that may wait for them; more are refused.
  int hashingsAtOnce = 1, hashingsWaiting = 2;
};

}  // namespace shabgard::server

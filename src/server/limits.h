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
};

}  // namespace shabgard::server

#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "server/limits.h"

namespace shabgard::server {

/// What the server makes of one whole request.
struct Reply {
  std::string bytes;  ///< The response as it goes on the wire.
  bool keepOpen = false;
};

/// How much of what a connection has sent is one whole request, or why it is refused before more is read.
struct Framing {
  size_t length = 0;             ///< Of the whole request; 0 while it has not all come.
  int refusal = 0;               ///< A status to close the connection with, or 0.
  bool waitsToContinue = false;  ///< The head is whole and asks for a go-ahead before its body.
};
Framing frameRequest(std::string_view received, const Limits& limits);

/// The server's front door. One thread takes the TLS connections and reads each request whole, within a
/// size and a time; only then is it handed to a worker. So a slow or idle client costs a connection and a
/// little memory, never a worker, and a request too large is refused before its body is read.
class RequestFront {
 public:
  /// Answers a whole request from the address that sent it, on one of the workers.
  using Answer = std::function<Reply(std::string_view request, const std::string& address)>;

  RequestFront(const std::string& certificateFile, const std::string& keyFile, const Limits& limits,
               Answer answer);
  ~RequestFront();

  /// Starts to take connections. Port 0 takes any free one; returns the port. Throws if it cannot listen.
  int listen(const std::string& address, int port);

  /// Called by a worker while it answers: its reply leaves this much later, and the worker is free at once.
  static void holdReply(std::chrono::milliseconds delay);

 private:
  class Loop;
  std::unique_ptr<Loop> loop_;
};

}  // namespace shabgard::server

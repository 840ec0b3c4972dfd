#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/game_test.h"

namespace shabgard {

/// An HTTPS server on loopback that says whatever a test tells it to, as late as the test likes.
class StandInServer {
 public:
  struct Call {
    std::string path, body, contentType, cookie;
  };
  struct Answer {
    std::string body;
    int status = 200;
    std::string header, headerValue;
  };

  StandInServer();
  ~StandInServer();

  /// Makes this the server of the game that is running.
  void serveGame() const;
  /// A path that has no answer gets an empty one.
  void answer(const std::string& path, Answer answer);
  /// Keeps requests for this path waiting, while frames run on, until `release`.
  void hold(const std::string& path);
  void release();
  std::vector<Call> calls(const std::string& path) const;

  std::string url() const;
  std::string certificateFile() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// Waits for something that another thread brings about. Throws after a minute.
void waitFor(const std::function<bool()>& happened);

}  // namespace shabgard

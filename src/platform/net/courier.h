#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/web.h"

namespace shabgard {

/// One request and its reply, shared between the game's thread and the courier's.
struct Transfer {
  std::string url;
  std::optional<std::string> form;
  std::string certificateFile;
  float timeLimit = 0;

  Reply reply;  ///< The courier's until it is finished.
  std::atomic<bool> finished = false;
  std::atomic<bool> abandoned = false;
};

/// The thread on which libcurl works, as even a handshake takes longer than a frame can spare.
class Courier {
 public:
  explicit Courier(const std::string& cookieFile);
  ~Courier();

  void send(std::shared_ptr<Transfer> transfer);
  /// Takes effect before any request that is sent after it.
  void forgetCookies();
  void waitUntilIdle();

 private:
  class Connections;

  void work();

  std::unique_ptr<Connections> connections_;
  std::mutex mutex_;
  std::condition_variable becameIdle_;
  std::vector<std::shared_ptr<Transfer>> waiting_;
  bool forgetting_ = false;
  bool idle_ = true;
  bool closing_ = false;
  std::thread thread_;
};

}  // namespace shabgard

#pragma once

#include <condition_variable>
#include <mutex>

#include "online/protocol/replies.h"
#include "server/posted_form.h"

namespace shabgard::server {

/// Lets only so many password hashings run at once, as each takes 64 MiB, and only so many wait for them;
/// whoever comes beyond that is refused at once, so that logins never hold up the server's other workers.
class HashingGate {
 public:
  HashingGate(int atOnce, int waiting) : free_(atOnce), waitingRoom_(waiting) {}

  /// Runs `hash` in its turn, or throws a refusal.
  template <class Hash>
  auto pass(Hash hash) {
    {
      std::unique_lock lock(mutex_);
      if (free_ == 0 && waiting_ >= waitingRoom_) throw Refusal{503, std::string(protocol::kBusy)};
      ++waiting_;
      turn_.wait(lock, [this] { return free_ > 0; });
      --waiting_;
      --free_;
    }
    const struct Leave {
      HashingGate& gate;
      ~Leave() {
        {
          const std::lock_guard lock(gate.mutex_);
          ++gate.free_;
        }
        gate.turn_.notify_one();
      }
    } leave{*this};
    return hash();
  }

 private:
  std::mutex mutex_;
  std::condition_variable turn_;
  int free_, waitingRoom_, waiting_ = 0;
};

}  // namespace shabgard::server

#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>

#include "server/limits.h"

namespace shabgard::server {

/// Slows down whoever guesses passwords: failed logins for a name and from an address earn a growing
/// delay and then a refusal for a while, and an address may make only so many accounts.
class LoginThrottle {
 public:
  using Clock = std::chrono::steady_clock;

  explicit LoginThrottle(const Limits& limits) : limits_(limits) {}

  /// False while a login for the name or from the address is refused unchecked.
  bool mayTry(const std::string& name, const std::string& address);
  /// Counts a failure, and gives how much later its reply is to leave.
  std::chrono::milliseconds failed(const std::string& name, const std::string& address);
  void succeeded(const std::string& name);

  bool maySignUp(const std::string& address);
  void signedUp(const std::string& address);

 private:
  struct Failures {
    int count = 0;
    Clock::time_point last, quietUntil;
  };
  struct SignUps {
    int count = 0;
    Clock::time_point windowStart;
  };

  std::chrono::milliseconds count(Failures& failures, const Limits::Guessing& rule, Clock::time_point now);
  void forgetOld(Clock::time_point now);

  const Limits limits_;
  std::mutex mutex_;
  std::map<std::string, Failures> names_, addresses_;
  std::map<std::string, SignUps> signUps_;
};

}  // namespace shabgard::server

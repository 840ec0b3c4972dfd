/*
 * Keeps, in memory and under one lock, the failed logins of names and addresses and the accounts
 * made from each address. A caller asks `mayTry` or `maySignUp` first and reports the outcome
 * afterwards with `failed`, `succeeded` or `signedUp`; asking counts nothing. Old entries are
 * swept out only while a new event is being recorded.
 */
#include "server/login_throttle.h"

#include <algorithm>

namespace shabgard::server {
namespace {

/// Beyond this many remembered names or addresses, those whose time has passed are forgotten.
constexpr size_t kRemembered = 10'000;

template <class Entries, class Expired>
void forget(Entries& entries, Expired expired) {
  // Below the threshold nothing is scanned, so the usual call stays cheap. Above it only expired
  // entries go, so a map can stay larger than this.
  if (entries.size() > kRemembered)
    std::erase_if(entries, [&](const auto& entry) { return expired(entry.second); });
}

}  // namespace

bool LoginThrottle::mayTry(const std::string& name, const std::string& address) {
  const std::lock_guard lock(mutex_);
  const auto now = Clock::now();
  const auto quiet = [&](const auto& entries, const std::string& key) {
    const auto found = entries.find(key);
    return found != entries.end() && found->second.quietUntil > now;
  };
  return !quiet(names_, name) && !quiet(addresses_, address);
}

std::chrono::milliseconds LoginThrottle::failed(const std::string& name, const std::string& address) {
  const std::lock_guard lock(mutex_);
  const auto now = Clock::now();
  forgetOld(now);
  // Both counts must be updated, and `std::max` evaluates both arguments. The longer of the two
  // delays holds.
  return std::max(count(names_[name], limits_.perName, now),
                  count(addresses_[address], limits_.perAddress, now));
}

void LoginThrottle::succeeded(const std::string& name) {
  const std::lock_guard lock(mutex_);
  names_.erase(name);  // An address's failures stay: a guesser could own an account of his own.
}

std::chrono::milliseconds LoginThrottle::count(Failures& failures, const Limits::Guessing& rule,
                                               Clock::time_point now) {
  if (now - failures.last > limits_.refusalTime) failures.count = 0;  // long forgiven
  failures.last = now;
  // With 3 free failures and refusal from 10, failure 4 gives `beyond` = 1 and 1 s, then 2, 4, 8
  // and 16 s. Failure 9 would give 32 s but is held to 16, and failure 10 starts the 15-minute
  // refusal.
  const int beyond = ++failures.count - rule.freeFailures;
  if (failures.count >= rule.refusedAfter) {
    failures.quietUntil = now + limits_.refusalTime;
    return limits_.longestDelay;
  }
  if (beyond <= 0) return {};
  // The exponent stops at 20, so a long run of failures cannot overflow the shift before the cap
  // applies.
  const std::chrono::milliseconds delay = std::min<std::chrono::milliseconds>(
      limits_.firstDelay * (1L << std::min(beyond - 1, 20)), limits_.longestDelay);
  failures.quietUntil = now + delay;
  return delay;
}

void LoginThrottle::forgetOld(Clock::time_point now) {
  // A refusal lasts `refusalTime` from the last failure, so an entry dropped here has no refusal
  // still running.
  const auto expired = [&](const Failures& failures) { return now - failures.last > limits_.refusalTime; };
  forget(names_, expired);
  forget(addresses_, expired);
  forget(signUps_, [&](const SignUps& signUps) { return now - signUps.windowStart > limits_.signUpWindow; });
}

bool LoginThrottle::maySignUp(const std::string& address) {
  const std::lock_guard lock(mutex_);
  const auto found = signUps_.find(address);
  return found == signUps_.end() || Clock::now() - found->second.windowStart > limits_.signUpWindow ||
         found->second.count < limits_.signUpsPerAddress;
}

void LoginThrottle::signedUp(const std::string& address) {
  const std::lock_guard lock(mutex_);
  const auto now = Clock::now();
  forgetOld(now);
  SignUps& signUps = signUps_[address];
  // The window is fixed: it starts with a sign-up and is not extended by later ones.
  if (now - signUps.windowStart > limits_.signUpWindow) signUps = {0, now};
  ++signUps.count;
}

}  // namespace shabgard::server

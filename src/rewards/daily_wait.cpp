/*
 * Keeps the start of a wait in the preferences as text and turns it back into the time left. A
 * claim calls storeNow, a later start reads the moment back through storedMoment, and secondsLeft
 * and hoursMinutesSeconds make the countdown from it.
 */
#include "rewards/daily_wait.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/clock/wall_clock.h"
#include "platform/content/sentences.h"
#include "platform/core/strings.h"
#include "platform/store/preferences.h"

namespace shabgard {
namespace {

constexpr std::uint64_t kTicksPerMillisecond = WallClock::kTicksPerSecond / 1000;

std::uint64_t now() { return static_cast<std::uint64_t>(wallClock().ticks()); }

/// Whole seconds, held within the range of an int.
int truncated(float seconds) {
  constexpr float kLowest = static_cast<float>(std::numeric_limits<int>::min());
  // The largest int has no exact float and rounds up to 2147483648, one past the range, so the
  // test below must be >= for the cast to stay defined.
  constexpr float kHighest = static_cast<float>(std::numeric_limits<int>::max());
  // Written as a negated > so that a NaN also ends here and never reaches the cast.
  if (!(seconds > kLowest)) return std::numeric_limits<int>::min();
  if (seconds >= kHighest) return std::numeric_limits<int>::max();
  return static_cast<int>(seconds);
}

}  // namespace

std::optional<std::uint64_t> storedMoment(const StringKey& key) {
  const std::string digits = prefs().get(key);
  std::uint64_t ticks = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), ticks);
  // An empty text, a number too large for 64 bits and digits followed by something else, such as
  // "12x", all give none, never a partly read value.
  if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  return ticks;
}

std::uint64_t storeNow(const StringKey& key) {
  const std::uint64_t moment = now();
  prefs().set(key, std::to_string(moment));
  return moment;
}

float secondsLeft(std::uint64_t since, float milliseconds) {
  // The subtraction and division stay in integers, since a float could not hold a tick count
  // exactly. With a wait of 5000 and 2000 milliseconds gone, the result is 3 seconds.
  const std::uint64_t elapsed = (now() - since) / kTicksPerMillisecond;
  return (milliseconds - static_cast<float>(elapsed)) / 1000;
}

std::string hoursMinutesSeconds(float seconds, std::string_view sentenceName) {
  // For 3725.4 seconds this gives 1 hour and a rest of 125.4, then 2 minutes, and the remaining
  // 5.4 rounds to 5 seconds.
  const int hours = truncated(seconds) / 3600;
  const float rest = seconds - static_cast<float>(hours) * 3600;
  const int minutes = truncated(rest) / 60;
  const int wholeSeconds = truncated(std::round(std::fmod(rest, 60.f)));
  return sentence(
      "rewards/texts", sentenceName,
      {{"hours", toText(hours)}, {"minutes", toText(minutes)}, {"seconds", toText(wholeSeconds)}});
}

}  // namespace shabgard

#pragma once

// The waits of the daily rewards: a moment kept in the store as the decimal digits of its wall-clock
// ticks, and the time left until a wait that began then is over.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/store/key.h"

namespace shabgard {

/// The moment stored at `key`; none for a key never written or one that holds anything but digits.
std::optional<std::uint64_t> storedMoment(const StringKey& key);
/// Stores the present moment at `key`, and gives it.
std::uint64_t storeNow(const StringKey& key);
/// The seconds left of a wait of `milliseconds` that began at `since`; negative once it is over. A moment
/// later than the clock wraps round to a very long time ago.
float secondsLeft(std::uint64_t since, float milliseconds);
/// The time left in whole hours, minutes and seconds, written in the sentence `sentenceName` of
/// `rewards/texts`, whose slots are {hours}, {minutes} and {seconds}.
std::string hoursMinutesSeconds(float seconds, std::string_view sentenceName = "timeLeft");

}  // namespace shabgard

/*
 * Writes a number in Persian digits, swapping each decimal digit for its UTF-8 text: 58 gives
 * "۵۸".
 */
#include "online/protocol/replies.h"

namespace shabgard::protocol {

std::string persianDigits(size_t number) {
  static constexpr std::string_view kDigits[] = {"۰", "۱", "۲", "۳", "۴", "۵", "۶", "۷", "۸", "۹"};
  std::string written;
  for (const char digit : std::to_string(number)) written += kDigits[digit - '0'];
  return written;
}

}  // namespace shabgard::protocol

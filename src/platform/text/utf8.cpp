/*
 * Turns UTF-8 bytes into code points and code points into bytes, taking a sequence's length from
 * its lead byte or from the size of the letter.
 */
#include "platform/text/utf8.h"

#include <bit>

namespace shabgard {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool continues(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string result;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    const int length = std::countl_one(lead);
    if (length == 0) {
      result += lead;
      continue;
    }
    // The mask drops the length bits. 0xD8 has length 2, so 0x1F keeps 0x18; with 0xB3 after it
    // the letter is 0x18 << 6 | 0x33, or U+0633.
    char32_t letter = lead & (0x7F >> length);
    int read = 1;
    // A byte that does not continue is left unread, so it starts the next letter.
    for (; read < length && i < text.size() && continues(text[i]); ++read) {
      letter = letter << 6 | (text[i++] & 0x3F);
    }
    const bool whole = length >= 2 && length <= 4 && read == length && letter <= kLastCodePoint;
    result += whole ? letter : kReplacement;
  }
  return result;
}

std::string encodeUtf8(std::u32string_view text) {
  constexpr unsigned kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string result;
  for (const char32_t letter : text) {
    int trailing = (letter >= 0x80) + (letter >= 0x800) + (letter >= 0x10000);
    result += static_cast<char>(kLeadBits[trailing] | letter >> 6 * trailing);
    while (trailing-- > 0) result += static_cast<char>(0x80 | (letter >> 6 * trailing & 0x3F));
  }
  return result;
}

}  // namespace shabgard

/*
 * Cuts and joins separated text, and measures or shortens UTF-8 without splitting a character.
 */
#include "online/protocol/plain_text.h"

namespace shabgard::protocol {
namespace {

constexpr size_t kMostBytesShown = 400;

// Continuation bytes have the form 10xxxxxx; any other byte begins a character.
bool startsCharacter(unsigned char byte) { return (byte & 0xC0) != 0x80; }

}  // namespace

Values valuesOf(std::string_view text, char separator) {
  const std::vector<std::string_view> pieces = split(text, separator);
  return Values(pieces.begin(), pieces.end());
}

std::string join(const Values& values, char separator) {
  size_t size = values.size();
  for (const std::string& value : values) size += value.size();
  std::string text;
  text.reserve(size);
  for (const std::string& value : values) {
    // Compares addresses, not texts, since a later value may equal the first.
    if (&value != &values.front()) text += separator;
    text += value;
  }
  return text;
}

std::string_view shownPart(std::string_view text) {
  // If a three-byte character starts at byte 399, the cut moves back from 400 to 399 and drops it
  // whole.
  size_t end = kMostBytesShown;
  while (end > 0 && end < text.size() && !startsCharacter(text[end])) --end;
  return text.substr(0, end);
}

size_t textLength(std::string_view text) {
  size_t units = 0;
  for (unsigned char byte : text) {
    // Characters of four bytes take two 16-bit units; shorter ones take one.
    const bool needsSurrogate = byte >= 0xF0;
    units += size_t{startsCharacter(byte)} + size_t{needsSurrogate};
  }
  return units;
}

}  // namespace shabgard::protocol

#include "online/protocol/plain_text.h"

#include <charconv>

namespace shabgard::protocol {

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> values;
  for (size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
    values.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  values.emplace_back(text);
  return values;
}

std::string join(const std::vector<std::string>& values, char separator) {
  size_t size = values.size();
  for (const std::string& value : values) size += value.size();
  std::string text;
  text.reserve(size);
  for (const std::string& value : values) {
    if (&value != &values.front()) text += separator;
    text += value;
  }
  return text;
}

std::optional<int> parseInteger(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == text.npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

size_t textLength(std::string_view text) {
  size_t units = 0;
  for (unsigned char byte : text) {
    const bool startsCharacter = (byte & 0xC0) != 0x80;
    const bool needsSurrogate = byte >= 0xF0;
    units += size_t{startsCharacter} + size_t{needsSurrogate};
  }
  return units;
}

}  // namespace shabgard::protocol

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The plain text of requests and replies: values between separators, with no escaping.
namespace shabgard::protocol {

inline constexpr char kRowEnd = ';', kFieldSeparator = '#', kListSeparator = ',', kPairSeparator = '&';

/// The values between the separators, empty ones included: always at least one.
std::vector<std::string> split(std::string_view text, char separator);
std::string join(const std::vector<std::string>& values, char separator);

/// A 32-bit decimal integer with an optional sign; white space around it is ignored.
std::optional<int> parseInteger(std::string_view text);

/// The length of UTF-8 text in 16-bit units.
size_t textLength(std::string_view text);

}  // namespace shabgard::protocol

#pragma once

#include "platform/core/list.h"
#include "platform/core/strings.h"

/// The plain text of requests and replies: values between separators, with no escaping.
namespace shabgard::protocol {

inline constexpr char kRowEnd = ';', kFieldSeparator = '#', kListSeparator = ',', kPairSeparator = '&';

using Values = List<std::string>;

/// The values between the separators, empty ones included: always at least one.
Values valuesOf(std::string_view text, char separator);
std::string join(const Values& values, char separator);

/// A 32-bit decimal integer with an optional sign; white space around it is ignored.
inline std::optional<int> integerOf(std::string_view text) { return parseInt(trim(text)); }

/// As much of a text from the server as is shown. Laying out a whole error page would take seconds.
std::string_view shownPart(std::string_view text);

/// The length of UTF-8 text in 16-bit units.
size_t textLength(std::string_view text);

}  // namespace shabgard::protocol

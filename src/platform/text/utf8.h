#pragma once

#include <string>
#include <string_view>

namespace shabgard {

/// The code points of a UTF-8 text. A broken sequence gives U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

}  // namespace shabgard

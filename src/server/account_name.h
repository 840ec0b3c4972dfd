#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace shabgard::server {

/// The characters of strict UTF-8: no overlong form, surrogate, value above U+10FFFF or cut-off sequence.
std::optional<std::u32string> decodedUtf8(std::string_view text);

/// Whether a name can be told from others by its look: strict UTF-8 with no control, format or invisible
/// character (but the zero-width non-joiner inside a word, as Persian writes), and no blank at either end or
/// two side by side.
bool isFitName(std::string_view name);

/// The form in which names that look alike are equal: Arabic ي, ى, ك and ة as Persian ی, ک and ه, all digits
/// as ASCII ones, Latin capitals as small ones and Cyrillic look-alikes as Latin, without the marks, the
/// stretching tatweel or the non-joiner.
std::string foldedName(std::string_view name);

}  // namespace shabgard::server

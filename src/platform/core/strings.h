#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace shabgard {

/// At most seven significant digits and no trailing zeros: 87.5, 100, 0.3.
std::string toText(float value);
inline std::string toText(int value) { return std::to_string(value); }
inline std::string_view toText(std::string_view text) { return text; }

/// Strings and numbers written one after another.
template <class... Pieces>
std::string concat(const Pieces&... pieces) {
  std::string result;
  (result.append(toText(pieces)), ...);
  return result;
}

/// Each takes the whole text as one finite number, or gives nothing.
std::optional<int> parseInt(std::string_view text);
std::optional<std::int64_t> parseInt64(std::string_view text);
std::optional<float> parseFloat(std::string_view text);

/// The pieces between separators, empty ones included. They point into `text`.
std::vector<std::string_view> split(std::string_view text, char separator);
std::string_view trim(std::string_view text);
std::string toLower(std::string_view text);

/// Whether `text` fits `pattern`, in which each `*` stands for any run of characters.
bool matchesPattern(std::string_view text, std::string_view pattern);

/// The values of a text's slots, `{name}`, by name.
using Slots = std::initializer_list<std::pair<std::string_view, std::string>>;

/// Fills the first `{name}` of `text` for each slot, in the order given. Gives the first slot that `text`
/// lacks, with the slots before it filled.
std::optional<std::string_view> fillSlots(std::string& text, Slots slots);

/// The candidate that the fewest edits turn `name` into; empty when there is none.
std::string nearestName(std::string_view name, const std::vector<std::string>& candidates);

}  // namespace shabgard

/*
 * Text helpers that need no locale: number parsing and printing, splitting, wildcard matching,
 * slot filling and a search for the closest name. The parsers share `parseWhole`, and
 * `nearestName` ranks candidates by `editDistance`. `split` and `trim` copy no characters, so
 * their results last only as long as the text they were given.
 */
#include "platform/core/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

namespace shabgard {
namespace {

template <class T>
std::optional<T> parseWhole(std::string_view text) {
  // `from_chars` takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus and
  // so fails, instead of passing as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Rejects empty text, numbers too large for the type, and leftovers: "12x" stops at the x.
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

// Counts the insertions, deletions and replacements between two texts, keeping a single row of the
// usual table. "cat" to "cut" gives 1.
std::size_t editDistance(std::string_view from, std::string_view to) {
  std::vector<std::size_t> row(to.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (const char letter : from) {
    // `diagonal` saves the cell of the row above before it is overwritten, as the next column
    // needs it for a replacement.
    std::size_t diagonal = row[0]++;
    for (std::size_t i = 1; i <= to.size(); ++i) {
      const std::size_t replaced = diagonal + (letter != to[i - 1]);
      diagonal = row[i];
      row[i] = std::min({replaced, row[i] + 1, row[i - 1] + 1});
    }
  }
  return row.back();
}

}  // namespace

std::string toText(float value) {
  if (value == 0) return "0";  // never "-0"
  char digits[32];
  return {digits, std::to_chars(digits, std::end(digits), value, std::chars_format::general, 7).ptr};
}

std::optional<int> parseInt(std::string_view text) { return parseWhole<int>(text); }
std::optional<std::int64_t> parseInt64(std::string_view text) { return parseWhole<std::int64_t>(text); }

std::optional<float> parseFloat(std::string_view text) {
  const auto value = parseWhole<float>(text);
  // `from_chars` also reads "inf" and "nan", which are turned away here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // "a,,b" gives "a", "" and "b". Empty text gives one empty piece, so the result is never empty.
  for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

std::string_view trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string toLower(std::string_view text) {
  std::string result(text);
  for (char& letter : result) {
    // Changes ASCII letters only; the bytes of other UTF-8 characters stay as they are.
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return result;
}

bool matchesPattern(std::string_view text, std::string_view pattern) {
  const auto star = pattern.find('*');
  if (star == pattern.npos) return text == pattern;
  if (!text.starts_with(pattern.substr(0, star))) return false;
  // Tries each length for the star, from nothing to the whole remainder, and matches what follows
  // by recursion. For "abc" and "a*c", "bc" fails against "c", then "c" fits.
  for (std::size_t rest = star; rest <= text.size(); ++rest) {
    if (matchesPattern(text.substr(rest), pattern.substr(star + 1))) return true;
  }
  return false;
}

std::optional<std::string_view> fillSlots(std::string& text, Slots slots) {
  for (const auto& [slot, value] : slots) {
    const std::string mark = concat("{", slot, "}");
    // Each search starts from the front again, so a mark that an earlier value brought in can be
    // filled too.
    const auto at = text.find(mark);
    if (at == std::string::npos) return slot;
    text.replace(at, mark.size(), value);
  }
  return std::nullopt;
}

std::string nearestName(std::string_view name, const std::vector<std::string>& candidates) {
  std::string nearest;
  std::size_t fewest = SIZE_MAX;
  for (const std::string& candidate : candidates) {
    const std::size_t edits = editDistance(toLower(name), toLower(candidate));
    // Strictly fewer, so the earliest candidate wins a tie.
    if (edits < fewest) {
      fewest = edits;
      nearest = candidate;
    }
  }
  return nearest;
}

}  // namespace shabgard

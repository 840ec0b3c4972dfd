/*
 * Cuts a script line into words and hands them out from the front. All the cutting happens in the
 * constructor, so a missing closing quote fails before any command starts. After that the words
 * stay unchanged and only the position moves forward, which keeps the references handed out valid
 * as long as the line lives.
 */
#include "drive/line.h"

#include <charconv>
#include <cmath>

#include "platform/core/strings.h"

namespace shabgard {
namespace {

/// Takes a string off the front of `rest`, which starts at its opening quote.
std::string takeQuoted(std::string_view& rest) {
  std::string text;
  for (std::size_t i = 1; i < rest.size(); ++i) {
    if (rest[i] == '"') {
      rest.remove_prefix(i + 1);
      return text;
    }
    // A backslash followed by n gives a line break, and before any other letter it gives that
    // letter. At the end of the line it escapes nothing, which keeps the index inside the text.
    const bool escaped = rest[i] == '\\' && i + 1 < rest.size();
    if (escaped) ++i;
    text += escaped && rest[i] == 'n' ? '\n' : rest[i];
  }
  throw ScriptFailure("a closing quote", "the end of the line");
}

}  // namespace

ScriptFailure::ScriptFailure(std::string_view expected, std::string_view found)
    : std::runtime_error(concat("expected ", expected, ", found ", found)) {}

Line::Line(std::string_view text) {
  for (std::string_view rest = trim(text); !rest.empty() && rest.front() != '#'; rest = trim(rest)) {
    if (rest.front() == '"') {
      words_.push_back({takeQuoted(rest), true});
    } else {
      // A word ends at a blank or at "#", so "wait 2#pause" gives "wait" and "2". A quote inside
      // such a word is an ordinary letter.
      words_.push_back({std::string(rest.substr(0, rest.find_first_of(" \t#"))), false});
      rest.remove_prefix(words_.back().text.size());
    }
  }
}

bool Line::accept(std::string_view keyword) {
  if (atEnd() || words_[next_].quoted || words_[next_].text != keyword) return false;
  ++next_;
  return true;
}

const Word& Line::word(std::string_view what) {
  if (atEnd()) throw ScriptFailure(what, "the end of the line");
  return words_[next_++];
}

double Line::number(std::string_view what) {
  const std::string& digits = text(what);
  const char* end = digits.data() + digits.size();
  double value = 0;
  // from_chars takes no leading plus, so it is stepped over: "+30" reads as 30.
  const auto [stop, error] = std::from_chars(digits.data() + digits.starts_with('+'), end, value);
  // Refuses trailing letters, as in "5s", and the words "inf" and "nan", which from_chars accepts.
  if (error != std::errc{} || stop != end || !std::isfinite(value)) throw ScriptFailure(what, quote(digits));
  return value;
}

void Line::finish() const {
  if (!atEnd()) throw ScriptFailure("the end of the line", quote(words_[next_].text));
}

std::string quote(std::string_view text) {
  std::string result = "\"";
  for (const char letter : text) {
    if (letter == '"' || letter == '\\' || letter == '\n') result += '\\';
    result += letter == '\n' ? 'n' : letter;
  }
  return result + '"';
}

}  // namespace shabgard

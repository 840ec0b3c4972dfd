#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace shabgard {

/// Ends a script: what was expected, and what was found.
class ScriptFailure : public std::runtime_error {
 public:
  ScriptFailure(std::string_view expected, std::string_view found);
};

struct Word {
  std::string text;
  bool quoted = false;
};

/// One line of a script, cut into words that a command takes from the front.
class Line {
 public:
  explicit Line(std::string_view text);

  bool atEnd() const { return next_ == words_.size(); }
  /// Takes the next word if it is this one, unquoted.
  bool accept(std::string_view keyword);
  // `what` names the missing or malformed word in a failure.
  const Word& word(std::string_view what);
  const std::string& text(std::string_view what) { return word(what).text; }
  double number(std::string_view what);
  /// Fails when words are left over.
  void finish() const;

 private:
  std::vector<Word> words_;
  std::size_t next_ = 0;
};

/// `text` as a script would write it.
std::string quote(std::string_view text);

}  // namespace shabgard

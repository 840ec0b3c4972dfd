/*
 * Reads a small subset of XML into a tree of elements by recursive descent. The parser holds a
 * view of the text not yet read, and all reading goes through `take`, which shortens that view and
 * counts lines, so that an error names the line reached.
 */
#include "platform/render/art/svg_tree.h"

#include <algorithm>

namespace shabgard {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kNameEnds = " \t\r\n=/<>\"'";

class Parser {
 public:
  Parser(std::string_view text, std::string_view file) : rest_(text), file_(file) {}

  SvgElement element() {
    skipToTag();
    SvgElement result;
    result.line = line_;
    take(1);
    result.name = name();
    while (true) {
      // When only blanks are left this takes them all, and `name` then reports the fault.
      take(rest_.find_first_not_of(kBlanks));
      if (accept("/>")) return result;
      if (accept(">")) break;
      result.attributes.push_back(attribute());
    }
    // Each child consumes its own end tag, so the next one met here belongs to this element.
    for (skipToTag(); !accept("</"); skipToTag()) result.children.push_back(element());
    if (name() != result.name) {
      fail("expected the end of <" + result.name + "> of line " + std::to_string(result.line));
    }
    takeThrough(">");
    return result;
  }

 private:
  [[noreturn]] void fail(const std::string& message) const { throw SvgError(file_, line_, message); }

  // A count past the end, npos included, takes all that is left; callers pass the result of a
  // search straight in.
  std::string_view take(size_t count) {
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(taken.size());
    line_ += static_cast<int>(std::count(taken.begin(), taken.end(), '\n'));
    return taken;
  }

  bool accept(std::string_view token) {
    if (!rest_.starts_with(token)) return false;
    take(token.size());
    return true;
  }

  /// Consumes the next `token` and returns what stood before it.
  std::string_view takeThrough(std::string_view token) {
    // Fails before taking anything, so the error gives the line where the search began.
    const size_t at = rest_.find(token);
    if (at == std::string_view::npos) fail("missing " + std::string(token));
    const std::string_view taken = take(at);
    take(token.size());
    return taken;
  }

  void skipToTag() {
    while (true) {
      take(rest_.find('<'));
      if (rest_.empty()) fail("the file ends inside an element");
      // Tried before the shorter "<!", which would end a comment at the first ">" inside it.
      if (accept("<!--")) {
        takeThrough("-->");
      } else if (accept("<?") || accept("<!")) {
        takeThrough(">");
      } else {
        return;
      }
    }
  }

  std::string name() {
    const std::string_view taken = take(rest_.find_first_of(kNameEnds));
    if (taken.empty()) fail("expected a name");
    return std::string(taken);
  }

  // No blanks may stand around the equals sign. Values are kept as written, with entities not
  // decoded.
  std::pair<std::string, std::string> attribute() {
    std::string key = name();
    if (accept("=\"")) return {std::move(key), std::string(takeThrough("\""))};
    if (accept("='")) return {std::move(key), std::string(takeThrough("'"))};
    fail("expected a quoted value for " + key);
  }

  std::string_view rest_;
  std::string_view file_;
  int line_ = 1;
};

}  // namespace

SvgError::SvgError(std::string_view file, int line, std::string_view message)
    : ContentError(std::string(file) + ":" + std::to_string(line) + ": " + std::string(message)) {}

std::string_view SvgElement::attribute(std::string_view key) const {
  for (const auto& [attributeKey, value] : attributes) {
    if (attributeKey == key) return value;
  }
  return {};
}

// Reading stops at the end of the first element; what follows it is not looked at.
SvgElement parseSvg(std::string_view text, std::string_view file) { return Parser(text, file).element(); }

}  // namespace shabgard

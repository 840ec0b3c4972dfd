/*
 * Fits a text into a box by breaking it into lines and shrinking it until it fits, and remembers
 * the results. Each paragraph is shaped once to measure its letters in ems, so trying another size
 * takes only sums and no shaping. The lines are shaped for display once the size is settled.
 */
#include "platform/text/text_layout.h"

#include <algorithm>
#include <unordered_map>

#include "platform/text/utf8.h"

namespace shabgard {
namespace {

constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestSize = 4;
// Slack for rounding in the sums: a limit of 10 accepts up to 10.01.
constexpr float kTolerance = 1.001f;
constexpr size_t kRememberedLayouts = 4096;

/// The code points from `first` up to `end`, which make one line.
struct Span {
  size_t first = 0;
  size_t end = 0;
};

/// A text with the width of each letter, from which it can be broken at any width without shaping again.
class MeasuredText {
 public:
  MeasuredText(std::u32string_view text, bool rightToLeft, bool bold)
      : text_(text), before_(text.size() + 1) {
    // Running up to and including the text's size gives an empty text, or the end after a last
    // line break, an empty paragraph. There is thus always at least one line, which the height in
    // compose() relies on.
    for (size_t first = 0; first <= text.size();) {
      const size_t end = std::min(text.find(U'\n', first), text.size());
      paragraphs_.push_back({first, end});
      for (const ShapedGlyph& glyph : shapeLine(text.substr(first, end - first), rightToLeft, bold).glyphs) {
        before_[first + glyph.letter + 1] += glyph.advance;
      }
      first = end + 1;
    }
    // Running sums: letters 0.5, 0.6 and 0.4 wide give 0, 0.5, 1.1 and 1.5, so the last two
    // measure 1.5 - 0.5 = 1.
    for (size_t i = 1; i < before_.size(); ++i) before_[i] += before_[i - 1];
  }

  float width(Span span) const { return before_[span.end] - before_[span.first]; }

  /// Breaks at blanks so that lines stay within `limit` ems where they can; 0 breaks nowhere.
  std::vector<Span> lines(float limit) const {
    std::vector<Span> result;
    for (const Span& paragraph : paragraphs_) {
      Span line{paragraph.first, paragraph.first};
      for (size_t end = paragraph.first; end <= paragraph.end; ++end) {
        if (end < paragraph.end && text_[end] != U' ') continue;
        // line.end is the last break that fitted. With letters and blanks 1 em wide and a limit of
        // 5, "aa bb cc" breaks into "aa bb" and "cc", and the blank between belongs to neither. A
        // single word that is too long stays whole.
        if (limit > 0 && line.end > line.first && width({line.first, end}) > limit * kTolerance) {
          result.push_back(line);
          line.first = line.end + 1;
        }
        line.end = end;
      }
      result.push_back(line);
    }
    return result;
  }

 private:
  // Only a view: the text must outlive this object.
  std::u32string_view text_;
  std::vector<float> before_;  ///< The width of all letters before each one.
  std::vector<Span> paragraphs_;
};

bool fits(float length, float limit) { return limit <= 0 || length <= limit * kTolerance; }

TextLayout compose(const TextRequest& request) {
  const std::u32string text = decodeUtf8(request.text);
  const bool rightToLeft = runsRightToLeft(text);
  const MeasuredText measured(text, rightToLeft, request.bold);

  TextLayout layout;
  std::vector<Span> spans;
  for (layout.size = request.size;; layout.size *= kShrinkStep) {
    // The limit in ems grows as the size falls: 200 pixels are 10 ems at size 20 and about 10.5 at
    // 19, so a smaller size may also need fewer lines.
    spans = measured.lines(request.wrap ? request.width / layout.size : 0);
    layout.width = 0;
    for (const Span& span : spans) layout.width = std::max(layout.width, measured.width(span) * layout.size);
    layout.height = (static_cast<float>(spans.size() - 1) * kLineSpacing + kLineHeight) * layout.size;
    if (fits(layout.width, request.width) && fits(layout.height, request.height)) break;
    // Tested after measuring, so the final size can be just under the smallest, and the text may
    // still overflow there.
    if (layout.size <= kSmallestSize) break;
  }
  for (const Span& span : spans) {
    const auto letters = std::u32string_view(text).substr(span.first, span.end - span.first);
    layout.lines.push_back(shapeLine(letters, rightToLeft, request.bold));
  }
  return layout;
}

struct RequestHash {
  size_t operator()(const TextRequest& request) const {
    // Requests with equal text and an equal sum of size and width merely collide; equality tells
    // them apart.
    return std::hash<std::string>()(request.text) ^ std::hash<float>()(request.size + request.width);
  }
};

}  // namespace

std::shared_ptr<const TextLayout> layOutText(const TextRequest& request) {
  static std::unordered_map<TextRequest, std::shared_ptr<const TextLayout>, RequestHash> remembered;
  // Cleared before the reference below is taken, which would otherwise dangle. Layouts already
  // handed out live on through their shared pointers.
  if (remembered.size() >= kRememberedLayouts) remembered.clear();
  auto& layout = remembered[request];
  if (!layout) layout = std::make_shared<TextLayout>(compose(request));
  return layout;
}

}  // namespace shabgard

#include "platform/text/shaping.h"

#include <algorithm>
#include <memory>

#include "platform/text/shaper.h"

namespace shabgard {
namespace {

constexpr char32_t kLeftToRightMark = 0x200E;
constexpr float kUnitsPerEm = kShapingSize * 64.0f;

bool within(char32_t letter, char32_t first, char32_t last) { return letter >= first && letter <= last; }

bool isDigit(char32_t letter) {
  return within(letter, U'0', U'9') || within(letter, U'٠', U'٩') || within(letter, U'۰', U'۹');
}

bool isPersianLetter(char32_t letter) {
  return within(letter, 0x0620, 0x065F) || within(letter, 0x066E, 0x06D5) || within(letter, 0xFB50, 0xFDFF) ||
         within(letter, 0xFE70, 0xFEFC);
}

/// Whether a number's sign stands at `i`, as opposed to a hyphen between two words or numbers.
bool startsSignedNumber(std::u32string_view text, size_t i) {
  const bool sign = text[i] == U'-' || text[i] == U'+';
  const bool startsWord = i == 0 || text[i - 1] == U' ' || text[i - 1] == U'(' || text[i - 1] == U':';
  return sign && startsWord && i + 1 < text.size() && isDigit(text[i + 1]);
}

/// The text as it goes to the shaper, with each code point's font and its place in the written text.
struct Letters {
  std::vector<uint32_t> codes;
  std::vector<uint16_t> fonts;
  std::vector<size_t> sources;
};

Letters prepare(std::u32string_view text, bool rightToLeft, bool bold) {
  Letters letters;
  const auto add = [&](char32_t code, size_t source) {
    letters.codes.push_back(code);
    letters.fonts.push_back(fontFor(code, bold));
    letters.sources.push_back(source);
  };
  for (size_t i = 0; i < text.size(); ++i) {
    // Left alone, a sign in a Persian sentence would jump to the right of its number.
    if (rightToLeft && startsSignedNumber(text, i)) add(kLeftToRightMark, i);
    add(text[i] < U' ' ? U' ' : text[i], i);
  }
  return letters;
}

}  // namespace

bool runsRightToLeft(std::u32string_view text) {
  return std::any_of(text.begin(), text.end(), isPersianLetter);
}

ShapedLine shapeLine(std::u32string_view text, bool rightToLeft, bool bold) {
  if (text.empty()) return {};
  const Letters letters = prepare(text, rightToLeft, bold);

  ShapedLine line;
  for (const PlacedGlyph& shaped : placeGlyphs(letters.codes, letters.fonts, rightToLeft)) {
    const float advance = static_cast<float>(shaped.advance) / kUnitsPerEm;
    line.glyphs.push_back({.glyph = {letters.fonts[shaped.letter], static_cast<uint16_t>(shaped.index)},
                           .x = line.width + static_cast<float>(shaped.xOffset) / kUnitsPerEm,
                           .y = static_cast<float>(shaped.yOffset) / kUnitsPerEm,
                           .advance = advance,
                           .letter = letters.sources[shaped.letter]});
    line.width += advance;
  }
  return line;
}

}  // namespace shabgard

/*
 * Checks the way from text to placed glyphs: shaping in visual order, wrapping and shrinking to a
 * box, and UTF-8 decoding. The shaping tests use shape(), which takes the direction from the text
 * itself, and seen(), which turns the glyphs back into a string that can be compared.
 */
#include "platform/text/text_layout.h"

#include <gtest/gtest.h>

#include "platform/text/utf8.h"

namespace shabgard {
namespace {

ShapedLine shape(std::u32string_view text) { return shapeLine(text, runsRightToLeft(text), false); }

/// The letters as the eye meets them from left to right, with each Persian one as '#'.
std::string seen(std::u32string_view text) {
  std::string result;
  for (const ShapedGlyph& glyph : shape(text).glyphs) {
    // Glyphs without width are skipped. `letter` is an index into the text, so it finds the source
    // character whatever the visual order.
    if (glyph.advance > 0) result += text[glyph.letter] < 128 ? static_cast<char>(text[glyph.letter]) : '#';
  }
  return result;
}

TEST(Shaping, NumbersAndLatinWordsReadAsWritten) {
  const std::pair<std::u32string_view, std::string_view> cases[] = {
      {U"/72", "/72"},     {U"-5", "-5"},         {U"12/50", "12/50"},           {U"در 12/50", "12/50 ##"},
      {U"در -5", "-5 ##"}, {U"+10 در", "## +10"}, {U"در AK47 ده", "## AK47 ##"}, {U"در 1.5", "1.5 ##"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(seen(text), expected);
}

TEST(Shaping, JoinsLettersMirrorsBracketsAndFindsEveryGlyph) {
  const ShapedLine word = shape(U"ههه");
  ASSERT_EQ(word.glyphs.size(), 3u);
  EXPECT_NE(word.glyphs[0].glyph, word.glyphs[1].glyph);
  EXPECT_NE(word.glyphs[1].glyph, word.glyphs[2].glyph);

  // Read from right to left, the closing bracket ends up leftmost and must be mirrored to look
  // like an opening one.
  EXPECT_EQ(shape(U"(در)").glyphs.front().glyph, shape(U"(").glyphs.front().glyph);
  // Index 0 is the glyph that a font shows for characters it lacks.
  for (const ShapedGlyph& glyph : shape(U"گچپژ ۱۲ می‌رود Abc /%+(×•★؟").glyphs)
    EXPECT_NE(glyph.glyph.index, 0);
}

TEST(TextLayout, WrapsAtBlanksAndShrinksOnlyWhenItMust) {
  const std::string text = "شبگرد در کوچه‌های تاریک شهر راه می‌رود";
  const auto wrapped = layOutText({.text = text, .size = 40, .width = 300});
  EXPECT_GT(wrapped->lines.size(), 1u);
  EXPECT_EQ(wrapped->size, 40);
  // Line widths are per unit of text size, hence the product; the extra pixel allows for rounding.
  for (const ShapedLine& line : wrapped->lines) EXPECT_LE(line.width * wrapped->size, 301);

  const auto squeezed = layOutText({.text = text, .size = 40, .width = 300, .height = 60});
  EXPECT_LT(squeezed->size, 40);
  EXPECT_LE(squeezed->height, 61);
  // Without a blank to break at, the text can only shrink.
  EXPECT_LE(layOutText({.text = "1234567890123", .size = 40, .width = 100})->width, 101);
  EXPECT_EQ(layOutText({.text = "a\n\nb", .size = 40})->lines.size(), 3u);
}

TEST(Utf8, BrokenBytesBecomeReplacementMarks) {
  EXPECT_EQ(encodeUtf8(decodeUtf8("aش€😀")), "aش€😀");
  EXPECT_EQ(decodeUtf8("\x80z\xD8"), U"\uFFFDz\uFFFD");
}

}  // namespace
}  // namespace shabgard

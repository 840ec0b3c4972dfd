/*
 * Decodes names from UTF-8, judges whether they are fit and folds them so that look-alikes become
 * equal. isFitName and foldedName both work on the whole characters that decodedUtf8 gives, and
 * foldedName encodes its result again. Text that doesn't decode is unfit and folds to an empty
 * string, so all such names share one folded form.
 */
#include "server/account_name.h"

#include <algorithm>
#include <array>
#include <utility>

namespace shabgard::server {
namespace {

// The ranges of kUnseen stop at 0x200B and go on at 0x200D to leave the non-joiner out. isFitName
// limits where it may stand instead, as it does for the space.
constexpr char32_t kNonJoiner = 0x200C, kSpace = ' ';

struct Range {
  char32_t first, last;
};

/// Control and format characters, and the ones that draw nothing: fillers, blanks of other widths, joiners,
/// direction marks and overrides, variation selectors, the byte-order mark, tags.
constexpr std::array kUnseen = std::to_array<Range>({
    {0x00, 0x1F},       {0x7F, 0x9F},       {0xA0, 0xA0},       {0xAD, 0xAD},        {0x034F, 0x034F},
    {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},    {0x08E2, 0x08E2},
    {0x115F, 0x1160},   {0x1680, 0x1680},   {0x17B4, 0x17B5},   {0x180B, 0x180F},    {0x2000, 0x200B},
    {0x200D, 0x200F},   {0x2028, 0x202F},   {0x205F, 0x206F},   {0x2800, 0x2800},    {0x3000, 0x3000},
    {0x3164, 0x3164},   {0xD800, 0xDFFF},   {0xE000, 0xF8FF},   {0xFE00, 0xFE0F},    {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFFF},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},  {0x13430, 0x1343F},
    {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF}, {0xF0000, 0x10FFFF},
});

/// Look-alikes and the character that stands for them.
constexpr std::array kSameLook = std::to_array<std::pair<char32_t, char32_t>>({
    {0x064A, 0x06CC},
    {0x0649, 0x06CC},
    {0x06D2, 0x06CC},
    {0x0643, 0x06A9},
    {0x0629, 0x0647},
    {0x06D5, 0x0647},
    {0x0430, 'a'},
    {0x0435, 'e'},
    {0x043E, 'o'},
    {0x0440, 'p'},
    {0x0441, 'c'},
    {0x0443, 'y'},
    {0x0445, 'x'},
    {0x0456, 'i'},
    {0x0458, 'j'},
    {0x0455, 's'},
    {0x04CF, 'l'},
});

// Both ends belong to a range, so a lone character is written with two equal ends.
bool isUnseen(char32_t character) {
  return std::ranges::any_of(
      kUnseen, [&](Range range) { return character >= range.first && character <= range.last; });
}

/// Arabic marks and the tatweel, which change a word's look little or not at all.
bool isMark(char32_t character) {
  // A name may contain these, but they don't set it apart from the same name without them, since
  // foldedName drops them.
  return (character >= 0x064B && character <= 0x065F) || character == 0x0670 || character == 0x0640;
}

char32_t standIn(char32_t character) {
  if (character >= 'A' && character <= 'Z') return character - 'A' + 'a';
  // Two blocks of digits meet in ASCII: 0x0665 and 0x06F5 both become '5'.
  if (character >= 0x0660 && character <= 0x0669) return character - 0x0660 + '0';
  if (character >= 0x06F0 && character <= 0x06F9) return character - 0x06F0 + '0';
  const auto found = std::ranges::find(kSameLook, character, &std::pair<char32_t, char32_t>::first);
  return found == kSameLook.end() ? character : found->second;
}

void appendUtf8(std::string& text, char32_t character) {
  if (character < 0x80) {
    text += static_cast<char>(character);
    return;
  }
  const int length = character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
  // Shifting 0xF00 by the length leaves as many leading ones in the low byte as the sequence has
  // bytes: 0xC0, 0xE0 or 0xF0 for 2, 3 or 4. The cast drops the higher bits. So 0x06A9 gives 0xC0
  // | 0x1A = 0xDA, and the loop adds 0x80 | 0x29 = 0xA9.
  text += static_cast<char>((0xF00 >> length) | (character >> (6 * (length - 1))));
  for (int i = length - 2; i >= 0; --i) text += static_cast<char>(0x80 | ((character >> (6 * i)) & 0x3F));
}

}  // namespace

std::optional<std::u32string> decodedUtf8(std::string_view text) {
  std::u32string characters;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // 0xC0 and 0xC1 could start only overlong forms, and 0xF5 and above nothing up to U+10FFFF.
    // These and stray continuation bytes get length 0.
    const int length = lead < 0x80                    ? 1
                       : lead >= 0xC2 && lead <= 0xDF ? 2
                       : lead >= 0xE0 && lead <= 0xEF ? 3
                       : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                      : 0;
    // Has to come before the continuation bytes are read, as it keeps text[i + k] inside the text.
    if (length == 0 || i + length > text.size()) return std::nullopt;
    // The mask removes the length bits from the lead byte: 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes.
    char32_t character = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      character = (character << 6) | (next & 0x3F);
    }
    // The smallest value that needs each length, with the length as index. The bytes E0 80 AF
    // decode to 0x2F, which is below 0x800, so they are refused as overlong.
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (character < kShortest[length] || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
      return std::nullopt;
    characters += character;
    i += length;
  }
  return characters;
}

bool isFitName(std::string_view name) {
  const std::optional<std::u32string> characters = decodedUtf8(name);
  if (!characters || characters->empty()) return false;
  const std::u32string& text = *characters;
  const auto isGap = [](char32_t character) { return character == kSpace || character == kNonJoiner; };
  if (isGap(text.front()) || isGap(text.back())) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    // The two gaps count alike, so a space next to a non-joiner is refused just as two spaces are.
    if (isUnseen(text[i]) || (i > 0 && isGap(text[i]) && isGap(text[i - 1]))) return false;
  }
  return std::ranges::any_of(text,
                             [](char32_t character) { return !isMark(character) && character != kSpace; });
}

std::string foldedName(std::string_view name) {
  std::string folded;
  for (const char32_t character : decodedUtf8(name).value_or(U"")) {
    // Spaces stay, so "a b" and "ab" remain different names, while a non-joiner vanishes and the
    // parts around it join.
    if (!isMark(character) && character != kNonJoiner) appendUtf8(folded, standIn(character));
  }
  return folded;
}

}  // namespace shabgard::server

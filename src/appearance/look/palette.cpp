/*
 * Turns colour names and skin tone numbers into colours from two content tables, each read on the
 * first call that needs it and kept afterwards. A name or tone without a row gives nothing.
 */
#include "appearance/look/palette.h"

#include <algorithm>

#include "platform/content/table.h"

namespace shabgard {
namespace {

struct PaletteRow {
  std::string id;
  Color color;
  EXPOSE(id, color)
};

struct SkinToneRow {
  Color color;
  EXPOSE(color)
};

constexpr Color kTattooBlack = Color::bytes(19, 19, 19);
constexpr Color kArmorBlack = Color::bytes(29, 29, 29);

}  // namespace

std::optional<Color> lookColor(std::string_view name, Dyed target) {
  // Answered before the palette is searched, so a palette row named "black" can only ever colour a
  // face.
  if (name == "black" && target != Dyed::Face) return target == Dyed::Tattoo ? kTattooBlack : kArmorBlack;
  static const auto kPalette = table<PaletteRow>("appearance/palette");
  const auto row = std::ranges::find(kPalette, name, &PaletteRow::id);
  return row == kPalette.end() ? std::nullopt : std::optional(row->color);
}

std::optional<Color> skinToneColor(int tone) {
  static const auto kTones = table<SkinToneRow>("appearance/skin_tones");
  return kTones.has(tone) ? std::optional(kTones[tone].color) : std::nullopt;
}

}  // namespace shabgard

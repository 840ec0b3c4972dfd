#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace shabgard {

/// One player's line of a leaderboard reply. The indices are as the server sent them, and may lie anywhere.
struct BoardRow {
  std::string name, score, prestige;
  int title = 0, banner = 0;

  int skinTone = 0, hair = 0, beard = 0, eyes = 0, brows = 0, nose = 0, ear = 0, helmet = 0, tattoo = 0;
  std::string lookList;  ///< The player's `BUNDLE` list, from which the rest is taken.
  std::string hairColor, beardColor, eyeColor, earColor, browColor, tattooColor;
  bool wearsHelmet = false;

  /// Nothing if the text is malformed. With `hairRule`, a close helmet replaces the hair with a short one.
  static std::optional<BoardRow> parse(std::string_view text, bool hairRule);
};

}  // namespace shabgard

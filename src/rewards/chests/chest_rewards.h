#pragma once

#include <string>
#include <string_view>

#include "platform/content/codes.h"
#include "platform/content/expose.h"
#include "platform/core/color.h"

namespace shabgard {

/// The codes that `quality` may hold, registered as the program starts: the table is read outside scenes too.
inline const bool kQualitiesRegistered =
    (registerCodes("quality", {"zayif", "mamoli", "rare", "epic", "legendary"}), true);

/// What one slot of a family of chest slot flags gives, from `tables/rewards/chests.yaml`.
struct ChestReward {
  std::string family;  ///< The stem of its slot flags, as chest7.
  int slot = 0;
  std::string text;  ///< What the reward is.
  std::string list;  ///< The shop's picture list, as wep for `rewimg_wep`; none for a title or a tattoo.
  int picture = -1;  ///< Its element.
  int second = -1;   ///< The element of a pair of eyes' second picture.
  Code<"quality"> quality;  ///< zayif, mamoli, rare, epic or legendary; none for no quality.
  std::string word;         ///< The title or the tattoo of a row without pictures.
  EXPOSE(family, slot, text, list, picture, second, quality, word)

  bool pictured() const { return !list.empty(); }
};

/// The tint of a reward's quality, which grows from `start` to `quality` over the game's first second.
Color qualityTint(Color start, Color quality, double secondsSinceStart);

/// The reward of a slot, or none for a slot outside its family.
const ChestReward* chestReward(std::string_view family, int slot);

}  // namespace shabgard

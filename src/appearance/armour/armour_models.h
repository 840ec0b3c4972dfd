#pragma once

#include <optional>

#include "platform/content/node.h"

namespace shabgard {

/// What one row of an armour slot's table in `content/tables/appearance/` is worth.
struct ArmorModel {
  bool exists = false;  ///< A slot's numbers may have gaps.
  float weight = 0;
  float baseArmor = 0;  ///< At rarity 0.
  int labels = -1;      ///< Where the labels of its rarities 0 to 4 start among the slot's labels.
  int mythic = -1;      ///< The place of its rarity-5 label; -1 if it does not come in that rarity.
  bool hidesHair = false;

  /// The model stands for wearing nothing, and comes in rarity 0 only.
  bool bare() const { return exists && baseArmor == 0; }
  /// Nothing for a rarity that the model does not come in.
  std::optional<float> armorAt(int rarity) const;
  /// The label of the button for that rarity; nothing for a rarity that the model does not come in.
  std::optional<int> labelAt(int rarity) const;

  static ArmorModel fromContent(const Node& row);
};

}  // namespace shabgard

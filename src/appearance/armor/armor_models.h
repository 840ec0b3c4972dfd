#pragma once

#include <optional>
#include <string_view>

#include "platform/content/node.h"
#include "platform/core/list.h"

namespace shabgard {

/// What one row of an armour slot's table in `content/tables/appearance/` is worth.
struct ArmorModel {
  bool exists = false;  ///< A slot's numbers may have gaps.
  float weight = 0;
  float baseArmor = 0;  ///< At rarity 0.
  List<int> offered;    ///< The rarities that have a button on the armour screen.
  bool hidesHair = false;

  /// The model stands for wearing nothing.
  bool bare() const { return baseArmor == 0; }
  /// Nothing for a rarity that the model does not come in.
  std::optional<float> armorAt(int rarity) const;

  static ArmorModel fromContent(const Node& row);
};

/// The place of a model's button for that rarity among all buttons of its slot; -1 if it has none.
int buttonPlace(const List<ArmorModel>& models, int model, int rarity);

}  // namespace shabgard

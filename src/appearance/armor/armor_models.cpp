/*
 * Reads armour rows and works out two things from them: how much armour a model gives at a rarity,
 * and where its button falls among those of its slot.
 */
#include "appearance/armor/armor_models.h"

#include <algorithm>

#include "platform/content/reading.h"

namespace shabgard {
namespace {

/// Only a few models come in it, and it is two steps better than the rarity below.
constexpr int kMythic = 5;
constexpr float kMythicArmor = 6;

}  // namespace

ArmorModel ArmorModel::fromContent(const Node& row) {
  ArmorModel model;
  model.exists = row.has("weight");
  model.weight = row["weight"].valueOr(0.f);
  model.baseArmor = row["armor"].valueOr(0.f);
  model.hidesHair = row["hidesHair"].valueOr(false);
  for (const Node& offer : row["offers"].items()) model.offered.push_back(offer.required("rarity").as<int>());
  return model;
}

std::optional<float> ArmorModel::armorAt(int rarity) const {
  if (bare()) return 0;
  if (rarity >= 0 && rarity < kMythic) return baseArmor + static_cast<float>(rarity);
  // With a base of 10, rarity 4 gives 14 and rarity 5 gives 16, the latter only if the row offers
  // it.
  if (rarity == kMythic && std::ranges::count(offered, kMythic) > 0) return baseArmor + kMythicArmor;
  return std::nullopt;
}

// Counts offers model by model in list order. With offers {0, 1} and {0, 1, 5}, model 1 at rarity
// 5 has place 4.
int buttonPlace(const List<ArmorModel>& models, int model, int rarity) {
  int place = 0;
  for (int each = 0; each < models.count(); ++each) {
    for (const int offer : models[each].offered) {
      if (each == model && offer == rarity) return place;
      ++place;
    }
  }
  return -1;
}

}  // namespace shabgard

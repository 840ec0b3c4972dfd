/*
 * Turns a table row into a model and answers which label and how much armour it has at a rarity.
 * armorAt() asks labelAt() first, so both give nothing for the same rarities.
 */
#include "appearance/armour/armour_models.h"

#include "platform/content/reading.h"

namespace shabgard {
namespace {

/// Only a few models come in it, and it is two steps better than the rarity below.
constexpr int kMythic = 5;
constexpr float kMythicArmor = 6;
constexpr int kCommonRarities = 5;

}  // namespace

ArmorModel ArmorModel::fromContent(const Node& row) {
  ArmorModel model;
  model.exists = row.has("weight");
  model.weight = row["weight"].valueOr(0.f);
  model.baseArmor = row["armor"].valueOr(0.f);
  model.labels = row["labels"].valueOr(-1);
  model.mythic = row["mythic"].valueOr(-1);
  model.hidesHair = row["hidesHair"].valueOr(false);
  return model;
}

std::optional<float> ArmorModel::armorAt(int rarity) const {
  if (!labelAt(rarity)) return std::nullopt;
  if (rarity == kMythic) return baseArmor + kMythicArmor;
  return baseArmor + static_cast<float>(rarity);
}

std::optional<int> ArmorModel::labelAt(int rarity) const {
  if (!exists) return std::nullopt;
  // A bare model has a single label, so a rarity above 0 gets nothing.
  if (bare()) return rarity == 0 ? std::optional(labels) : std::nullopt;
  // Labels of the common rarities lie in a row: with `labels` 12, rarity 3 has label 15.
  if (rarity >= 0 && rarity < kCommonRarities) return labels + rarity;
  if (rarity == kMythic && mythic >= 0) return mythic;
  return std::nullopt;
}

}  // namespace shabgard

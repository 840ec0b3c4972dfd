#pragma once

#include <span>

#include "armoury/ladder.h"
#include "keys/armoury.h"

namespace shabgard {

/// What the loadout knows of one model of a weapon kind.
struct LoadoutModel {
  float weight = 0;
  int firstColour = 0;  ///< The id of the model's own colours, the first of its block.
  /// The colour cover of each rarity; the model's other colours are uncovered at every rarity.
  int rarityCovers[kRarities] = {};
  std::span<const int> otherCovers;
  /// Covers of the main gun's list that the model uncovers although it is a pistol or a sword.
  std::span<const int> mainGunCovers;
};

/// One weapon kind on the loadout screen.
struct LoadoutKind {
  WeaponKind kind;
  std::span<const LoadoutModel> models;
  int entries() const { return static_cast<int>(models.size()) * kRarities; }
};

const LoadoutKind& loadoutKind(WeaponKind kind);
/// Null for a model that the kind does not have.
const LoadoutModel* loadoutModel(WeaponKind kind, int model);

/// A weapon entry is one model at one rarity.
constexpr int weaponEntry(int model, int rarity) { return model * kRarities + rarity; }

}  // namespace shabgard

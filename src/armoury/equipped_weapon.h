#pragma once

#include "armoury/weapon_stats.h"
#include "keys/armoury.h"
#include "platform/store/preferences.h"

namespace shabgard {

/// The weapon of one kind that the player has chosen, as the store holds it now.
struct EquippedWeapon {
  explicit EquippedWeapon(WeaponKind kind)
      : kind(kind),
        model(prefs().get(keys::weaponModel(kind))),
        rarity(prefs().get(keys::weaponRarity(kind))) {}

  /// Where one of its upgrade slots stands.
  Grade grade(int slot) const { return {rarity, prefs().get(keys::upgradeLevel(kind, model, rarity, slot))}; }

  /// Null for a sword, and for a model that does not exist.
  const GunStats* gun() const {
    if (kind == WeaponKind::Sword) return nullptr;
    return kind == WeaponKind::Pistol ? pistolStats(model) : mainGunStats(model);
  }

  WeaponKind kind;
  int model;
  int rarity;
};

}  // namespace shabgard

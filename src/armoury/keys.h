#pragma once

#include "platform/store/key.h"

namespace shabgard {

/// The three weapons that the hero carries, each with the letter that stands for it in keys.
enum class WeaponKind : char { MainGun = 'R', Pistol = 'P', Sword = 'S' };

/// A gun's upgrade slots. The last exists at the top rarity only.
enum GunSlot { kDamageSlot, kReloadSlot, kReserveSlot, kRecoilSlot, kTopSlot };
/// A sword's upgrade slots.
enum SwordSlot { kLightSlot, kHeavySlot, kReachSlot, kPerkSlot };

namespace keys {

// The loadout.
constexpr IntKey weaponModel(WeaponKind kind) { return IntKey{"weapon", static_cast<char>(kind)}; }
constexpr IntKey weaponRarity(WeaponKind kind) { return IntKey{weaponModel(kind).name(), "_rarity"}; }
constexpr IntKey weaponColour(WeaponKind kind) { return IntKey{weaponModel(kind).name(), "_cl"}; }
constexpr FloatKey weaponWeight(WeaponKind kind) { return FloatKey{weaponModel(kind).name(), "_vazn"}; }
inline constexpr IntKey mainGun = weaponModel(WeaponKind::MainGun);
inline constexpr IntKey pistol = weaponModel(WeaponKind::Pistol);
inline constexpr IntKey sword = weaponModel(WeaponKind::Sword);

/// The level bought in one slot of one model at one rarity.
constexpr IntKey upgradeLevel(WeaponKind kind, int model, int rarity, int slot) {
  return IntKey{weaponModel(kind).name(), model, "_rarity", rarity, "_up", slot};
}

// The older weapon set.
inline constexpr IntKey olderGun{"Gun"};
inline constexpr StringKey olderGunClass{"GUNTYPE"};
inline constexpr IntKey olderSwordColour{"weapon_cl"};
/// Set while a weapon of that class ("sword", "bow", "shoty"...) is equipped.
constexpr FlagKey classEquipped(std::string_view weaponClass) { return FlagKey{weaponClass, "idle"}; }
/// The same for the special swords, whose first family has no number.
constexpr FlagKey specialSwordEquipped(int family) {
  return family == 0 ? FlagKey{"Mswordidle"} : FlagKey{"Mswordidle", family};
}
/// Set once a skill of a weapon class ("fr", "bow", "mw", "dmp", "ms") is owned.
constexpr FlagKey classSkill(std::string_view weaponClass, int skill) {
  return FlagKey{"skill", weaponClass, skill};
}

}  // namespace keys
}  // namespace shabgard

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

/// Set while the first entry of the kind, model 0 at rarity 0, is owned.
constexpr FlagKey firstEntryOwned(WeaponKind kind) {
  return FlagKey{"Weapon_", static_cast<char>(kind), "_0"};
}
/// "-" once the loadout's one paid item is bought.
inline constexpr FlagKey loadoutItem = FlagKey{"potk3"}.marked("-");
inline constexpr IntKey loadoutPurchases{"wepboughtcount"};

/// The level bought in one slot of one model at one rarity.
constexpr IntKey upgradeLevel(WeaponKind kind, int model, int rarity, int slot) {
  return IntKey{weaponModel(kind).name(), model, "_rarity", rarity, "_up", slot};
}
/// Every press of an upgrade that the purse allows, whether or not it buys.
inline constexpr IntKey upgradePresses{"wep_upgradebought"};

// The forge: weapons and armour sets, each of twelve.
constexpr FlagKey forgedWeapon(int entry) { return FlagKey{"build_buy", entry}; }
constexpr FlagKey forgedArmor(int entry) { return FlagKey{"build_arbuy", entry}; }
inline constexpr int kForgeEntries = 12;

// The older weapon set.
inline constexpr IntKey olderGun{"Gun"};
inline constexpr StringKey olderGunClass{"GUNTYPE"};
inline constexpr IntKey olderSwordColour{"weapon_cl"};
/// "-" once the older gun of that name ("pistol1", "rifle3"...) is bought.
constexpr FlagKey olderGunOwned(std::string_view gun) { return FlagKey{gun}.marked("-"); }
/// "-" once older reward gun 1 to 3 is owned.
constexpr FlagKey olderRewardGun(int number) { return FlagKey{"gunrew", number}.marked("-"); }
/// "-" once older bundle 1 to 6 is bought.
constexpr FlagKey olderBundle(int number) { return FlagKey{"bundle", number}.marked("-"); }
inline constexpr IntKey olderGunsBought{"gunboughtcount"};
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

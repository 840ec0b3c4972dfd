#pragma once

#include "keys/armoury.h"
#include "rewards/shop/selection_labels.h"
#include "rewards/shop/store_main.h"

namespace shabgard {

class Button;

/// The loadout screen: the player chooses the model, the rarity and the colour of his main gun, his pistol
/// and his sword, out of the entries that he has earned elsewhere. Each choice is stored at once, and the
/// hero takes it into the next level.
///
/// An entry is chosen by two calls, the model's and then the rarity's: the first clears the kind's marks and
/// covers its colours, the second stores the weight, marks the entry and uncovers the colours of that model
/// at that rarity. When the screen is enabled its unlock table opens what the player has earned.
class Weapon_Custom : public StoreMain {
 public:
  /// For each kind: the entries by 5 × model + rarity, shown once owned; the colour covers, by the
  /// numbers of the kind's table; the colour buttons, each with a lock picture in a child "LOCK".
  List<Ref<Object>> RewRifle, RifleCL_DIS;
  List<Ref<Button>> RIFLECL_OPEN;
  List<Ref<Object>> RewPistol, PistolCL_DIS;
  List<Ref<Button>> PISTOLCL_OPEN;
  List<Ref<Object>> RewSword, SwordCL_DIS;
  List<Ref<Button>> SWORDCL_OPEN;
  List<Ref<Object>> ELITE_SKIN;  ///< Special skins, most with a locked twin.
  /// The label of every entry of each kind.
  SelectionLabels RIFLETXT, PISTOLTXT, SWORDTXT;
  SelectionLabels ShieldTXT;  ///< By `shield_cl`.

  void RIFLE_SLCT(int model) { chooseModel(WeaponKind::MainGun, model); }
  void PISTOL_SLCT(int model) { chooseModel(WeaponKind::Pistol, model); }
  void SWORD_SLCT(int model) { chooseModel(WeaponKind::Sword, model); }
  void RIFLE_RARITY(int rarity) { chooseRarity(WeaponKind::MainGun, rarity); }
  void PISTOL_RARITY(int rarity) { chooseRarity(WeaponKind::Pistol, rarity); }
  void SWORD_RARITY(int rarity) { chooseRarity(WeaponKind::Sword, rarity); }

  // Each stores the weight of its kind's weapon, marks its entry and uncovers its colours.
  void UpdateOnBuy() { refresh(WeaponKind::MainGun); }
  void UpdatePISOnBuy() { refresh(WeaponKind::Pistol); }
  void UpdateSWORDOnBuy() { refresh(WeaponKind::Sword); }

  /// Marks the shield colour in use.
  void UpdateShieldMat();
  /// The screen's one item for sale, at 300 coins.
  void potk3();

  void enable() override;
  void update() override;

  EXPOSE_DERIVED(StoreMain, RewRifle, RifleCL_DIS, RIFLECL_OPEN, RewPistol, PistolCL_DIS, PISTOLCL_OPEN,
                 RewSword, SwordCL_DIS, SWORDCL_OPEN, ELITE_SKIN, RIFLETXT, PISTOLTXT, SWORDTXT, ShieldTXT,
                 RIFLE_SLCT, PISTOL_SLCT, SWORD_SLCT, RIFLE_RARITY, PISTOL_RARITY, SWORD_RARITY, UpdateOnBuy,
                 UpdatePISOnBuy, UpdateSWORDOnBuy, UpdateShieldMat, potk3)

 private:
  struct Rack;
  Rack rack(WeaponKind kind) const;

  void chooseModel(WeaponKind kind, int model);
  void chooseRarity(WeaponKind kind, int rarity);
  void refresh(WeaponKind kind);
  void applyUnlockTable();
};

}  // namespace shabgard

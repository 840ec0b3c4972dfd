#pragma once

#include "keys/armoury.h"
#include "rewards/shop/store_main.h"

namespace shabgard {

class Text;

/// The upgrade panel: what each upgrade slot of the chosen main gun, pistol and sword gives now, and a
/// button to buy its next level, up to the highest that the weapon's rarity allows. A level belongs to one
/// model at one rarity.
class weapon_upgrade : public StoreMain {
 public:
  Ref<Object> leg_up, leg_upPistol;  ///< The row of the slot that only the top rarity has.
  /// The values and the buy labels, by upgrade slot.
  List<Ref<Text>> PowerUpTXT, POWERUpPistolTXT, buytxt, buytxtpistol, POWERUpSwordTXT, buytxtsword;

  // Each rewrites one kind's values and labels from the store.
  void ONTHESTART() { fill(WeaponKind::MainGun); }
  void ONTHESTARTPistol() { fill(WeaponKind::Pistol); }
  void ONTHESTARTSword() { fill(WeaponKind::Sword); }

  void Upgrade_Power() { buy(WeaponKind::MainGun, kDamageSlot); }
  void Upgrade_Relspeed() { buy(WeaponKind::MainGun, kReloadSlot); }
  void Upgrade_Ammo() { buy(WeaponKind::MainGun, kReserveSlot); }
  void Upgrade_Recoil() { buy(WeaponKind::MainGun, kRecoilSlot); }
  void Upgrade_Firerate() { buy(WeaponKind::MainGun, kTopSlot); }
  void Upgrade_Power_pistol() { buy(WeaponKind::Pistol, kDamageSlot); }
  void Upgrade_Relspeed_pistol() { buy(WeaponKind::Pistol, kReloadSlot); }
  void Upgrade_Ammo_Pistol() { buy(WeaponKind::Pistol, kReserveSlot); }
  void Upgrade_Recoil_Pistol() { buy(WeaponKind::Pistol, kRecoilSlot); }
  void Upgrade_Firerate_pistol() { buy(WeaponKind::Pistol, kTopSlot); }
  void Upgrade_dmgswrd() { buy(WeaponKind::Sword, kLightSlot); }
  void Upgrade_dmgswrdheavy() { buy(WeaponKind::Sword, kHeavySlot); }
  void Upgrade_rangeswrd() { buy(WeaponKind::Sword, kReachSlot); }
  void Upgrade_powerswrd() { buy(WeaponKind::Sword, kPerkSlot); }

  void start() override;
  void update() override;

  EXPOSE_DERIVED(StoreMain, leg_up, leg_upPistol, PowerUpTXT, POWERUpPistolTXT, buytxt, buytxtpistol,
                 POWERUpSwordTXT, buytxtsword, ONTHESTART, ONTHESTARTPistol, ONTHESTARTSword, Upgrade_Power,
                 Upgrade_Relspeed, Upgrade_Ammo, Upgrade_Recoil, Upgrade_Firerate, Upgrade_Power_pistol,
                 Upgrade_Relspeed_pistol, Upgrade_Ammo_Pistol, Upgrade_Recoil_Pistol, Upgrade_Firerate_pistol,
                 Upgrade_dmgswrd, Upgrade_dmgswrdheavy, Upgrade_rangeswrd, Upgrade_powerswrd)

 private:
  void fill(WeaponKind kind);
  void buy(WeaponKind kind, int slot);
};

/// The price in coins of the next level of an upgrade slot.
int upgradePrice(WeaponKind kind, int slot);

}  // namespace shabgard

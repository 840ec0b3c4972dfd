/*
 * Writes each choice to the preferences first and then reads it back from there to mark labels,
 * hide covers and draw the preview. The three kinds share chooseModel, chooseRarity and refresh,
 * which reach their lists through a Rack. Since refresh only hides covers and chooseModel alone
 * shows them again, the model has to be chosen before the rarity.
 */
#include "armoury/loadout/loadout_screen.h"

#include "armoury/loadout/weapon_kinds.h"
#include "armoury/loadout/weapon_preview.h"
#include "armoury/upgrades/upgrade_panel.h"
#include "keys/appearance.h"
#include "keys/rewards.h"
#include "platform/scene/lookup.h"
#include "platform/store/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "rewards/unlocks/unlock_table.h"

namespace shabgard {
namespace {

constexpr int kLoadoutItemPrice = 300;
constexpr int kShieldColours = 3;

/// Lets a colour button be pressed, and clears its lock picture away.
void open(const Ref<Button>& button) {
  button->setEnabled(true);
  // A button without a "LOCK" child is still enabled. The picture only turns transparent; its
  // object stays active.
  if (Object* lock = button->object().child("LOCK")) {
    if (auto* picture = lock->get<Image>()) picture->color = Color::bytes(0, 0, 0, 0);
  }
}

}  // namespace

/// The screen's lists of one kind.
struct Weapon_Custom::Rack {
  const LoadoutKind& kind;
  const List<Ref<Object>>& entries;
  const List<Ref<Object>>& covers;
  const SelectionLabels& labels;
};

// The Rack refers to the screen's own lists, so it must not outlive the screen.
Weapon_Custom::Rack Weapon_Custom::rack(WeaponKind kind) const {
  switch (kind) {
    case WeaponKind::MainGun: return {loadoutKind(kind), RewRifle, RifleCL_DIS, RIFLETXT};
    case WeaponKind::Pistol: return {loadoutKind(kind), RewPistol, PistolCL_DIS, PISTOLTXT};
    case WeaponKind::Sword: break;
  }
  return {loadoutKind(kind), RewSword, SwordCL_DIS, SWORDTXT};
}

void Weapon_Custom::enable() {
  applyUnlockTable();
  UpdateOnBuy();
  UpdatePISOnBuy();
  UpdateSWORDOnBuy();
}

void Weapon_Custom::update() { coin = prefs().get(keys::coins); }

void Weapon_Custom::chooseModel(WeaponKind kind, int model) {
  const Rack lists = rack(kind);
  prefs().set(keys::weaponModel(kind), model);
  // For main gun model 1 this stores colour 7, the first of its block. A model outside the table
  // leaves the stored colour as it was.
  if (const LoadoutModel* chosen = loadoutModel(kind, prefs().get(keys::weaponModel(kind)))) {
    prefs().set(keys::weaponColour(kind), chosen->firstColour);
  }
  for (const Ref<Object>& cover : lists.covers) cover->show();
  clearSelection(lists.labels);
  // Comes after both writes, since ONSTRT reads the model and the colour from the store.
  if (auto* preview = find<weaponshoweronstore>()) preview->ONSTRT();
}

void Weapon_Custom::chooseRarity(WeaponKind kind, int rarity) {
  prefs().set(keys::weaponRarity(kind), rarity);
  // The rarity must be stored by now, because refresh reads it back from there.
  refresh(kind);
  callFirst("Armor_Vazn", "onstart");  // the weight panel, if the scene has one, stores the stats anew
}

void Weapon_Custom::refresh(WeaponKind kind) {
  const Rack lists = rack(kind);
  if (prefs().isSet(keys::firstEntryOwned(kind))) lists.entries[0]->show();
  const int model = prefs().get(keys::weaponModel(kind));
  if (const LoadoutModel* chosen = loadoutModel(kind, model)) {
    prefs().set(keys::weaponWeight(kind), chosen->weight);
    // Keeps the rarity within 0 to 4 before it indexes rarityCovers. Main gun 1 at rarity 2 marks
    // entry 1 × 5 + 2 = 7 and hides covers 5 + 2 = 7, 46 and 68.
    if (const int rarity = prefs().get(keys::weaponRarity(kind)); Grade{rarity}.knownRarity()) {
      markSelected(lists.labels, weaponEntry(model, rarity));
      lists.covers[chosen->rarityCovers[rarity]]->hide();
      for (int cover : chosen->otherCovers) lists.covers[cover]->hide();
      for (int cover : chosen->mainGunCovers) RifleCL_DIS[cover]->hide();
    }
  }
  auto* panel = find<weapon_upgrade>();
  if (!panel) return;
  switch (kind) {
    case WeaponKind::MainGun: panel->ONTHESTART(); break;
    case WeaponKind::Pistol: panel->ONTHESTARTPistol(); break;
    case WeaponKind::Sword: panel->ONTHESTARTSword(); break;
  }
}

void Weapon_Custom::UpdateShieldMat() {
  // Clearing first leaves no label marked when the stored colour is outside 0 to 2.
  clearSelection(ShieldTXT);
  if (const int colour = prefs().get(keys::shieldColor); colour >= 0 && colour < kShieldColours) {
    markSelected(ShieldTXT, colour);
  }
}

void Weapon_Custom::potk3() {
  if (!purchase(keys::coins, kLoadoutItemPrice)) return;
  prefs().add(keys::loadoutPurchases);
  prefs().setFlag(keys::loadoutItem);
  UpdateOnBuy();
}

void Weapon_Custom::applyUnlockTable() {
  static constexpr std::string_view kTable = "armoury/unlocks";
  applyUnlocks(kTable, {{"R", RewRifle}, {"P", RewPistol}, {"S", RewSword}, {"E", ELITE_SKIN}});
  const std::pair<std::string_view, const List<Ref<Button>>*> colours[] = {
      {"Rc", &RIFLECL_OPEN}, {"Pc", &PISTOLCL_OPEN}, {"Sc", &SWORDCL_OPEN}};
  // A second pass over the same table, for the lists that hold buttons: these have to be enabled
  // and lose their lock, so they go through open instead of applyUnlocks.
  for (const UnlockRow& row : unlockTable(kTable)) {
    if (!row.holds()) continue;
    for (const UnlockEntry& entry : row.shown) {
      for (const auto& [name, buttons] : colours) {
        if (entry.list == name) open((*buttons)[entry.index]);
      }
    }
  }
}

}  // namespace shabgard

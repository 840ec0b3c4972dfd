/*
 * Shows the upgrade slots of the chosen weapons and sells their next levels. The chosen model, its
 * rarity, the levels and the coins are all read from the preferences at each call, so the panel
 * holds no state of its own to go stale except the coin copy, which update renews. A purchase
 * checks the purse, then the slot and level, takes the coins, stores the new level and ends by
 * refilling the texts of that kind.
 */
#include "armoury/upgrades/upgrade_panel.h"

#include "armoury/upgrades/stat_texts.h"
#include "armoury/weapon_stats.h"
#include "keys/rewards.h"
#include "platform/content/sentences.h"
#include "platform/store/preferences.h"
#include "platform/ui/text.h"
#include "rewards/purses/spending.h"

namespace shabgard {
namespace {

// These must agree with the price arrays and with the text lists, which fill indexes up to these
// counts.
constexpr int kGunSlots = 5, kSwordSlots = 4;

// By upgrade slot.
constexpr int kMainGunPrices[kGunSlots] = {700, 500, 550, 650, 1000};
constexpr int kPistolPrices[kGunSlots] = {500, 300, 350, 450, 800};
constexpr int kSwordPrices[kSwordSlots] = {600, 600, 550, 600};

/// Whether a weapon of this rarity has the slot at all.
bool hasSlot(WeaponKind kind, int slot, int rarity) {
  // Swords have their four slots at every rarity. A gun below the top rarity lacks kTopSlot, so
  // that slot is neither written nor sold.
  if (kind == WeaponKind::Sword) return slot >= 0 && slot < kSwordSlots;
  return slot >= 0 && (slot < kTopSlot || (slot == kTopSlot && rarity == kTopRarity));
}

}  // namespace

int upgradePrice(WeaponKind kind, int slot) {
  const std::span<const int> prices = kind == WeaponKind::MainGun  ? std::span<const int>(kMainGunPrices)
                                      : kind == WeaponKind::Pistol ? std::span<const int>(kPistolPrices)
                                                                   : std::span<const int>(kSwordPrices);
  // An unknown slot costs 0, so the price alone does not stop a purchase; hasSlot does that in
  // buy.
  return slot >= 0 && slot < static_cast<int>(prices.size()) ? prices[slot] : 0;
}

// Fills the two kinds of gun. Sword texts are written by ONTHESTARTSword, or after a press on a
// sword's button.
void weapon_upgrade::start() {
  ONTHESTART();
  ONTHESTARTPistol();
}

void weapon_upgrade::update() { coin = prefs().get(keys::coins); }

void weapon_upgrade::fill(WeaponKind kind) {
  const bool isSword = kind == WeaponKind::Sword;
  const auto& values = isSword ? POWERUpSwordTXT : kind == WeaponKind::Pistol ? POWERUpPistolTXT : PowerUpTXT;
  const auto& labels = isSword ? buytxtsword : kind == WeaponKind::Pistol ? buytxtpistol : buytxt;
  const int slots = isSword ? kSwordSlots : kGunSlots;
  // Every label is reset before anything can return or skip, so a "completed" left by the weapon
  // shown before does not linger.
  for (int slot = 0; slot < slots; ++slot) labels[slot]->setText(sentence("armoury/texts", "upgrade"));

  const int model = prefs().get(keys::weaponModel(kind));
  const int rarity = prefs().get(keys::weaponRarity(kind));
  if (!isSword) (kind == WeaponKind::Pistol ? leg_upPistol : leg_up)->setActive(rarity == kTopRarity);
  const int models = isSword ? swordModels() : kind == WeaponKind::Pistol ? pistolModels() : mainGunModels();
  // Keeps an unknown model or rarity from being used to build level keys or to ask for a top
  // level.
  if (model < 0 || model >= models || !Grade{rarity}.knownRarity()) return;

  for (int slot = 0; slot < slots; ++slot) {
    if (!hasSlot(kind, slot, rarity)) continue;
    const Grade grade{rarity, prefs().get(keys::upgradeLevel(kind, model, rarity, slot))};
    const auto text = isSword ? swordStatText(model, slot, grade) : gunStatText(kind, model, slot, grade);
    if (!text) continue;
    values[slot]->setText(*text);
    // Only the highest level of this rarity is marked. The same model at another rarity has its
    // own level and may still be upgraded.
    if (grade.level == topLevel(rarity)) labels[slot]->setText(sentence("armoury/texts", "completed"));
  }
}

void weapon_upgrade::buy(WeaponKind kind, int slot) {
  const int model = prefs().get(keys::weaponModel(kind));
  const int price = upgradePrice(kind, slot);
  // The stored purse, not the copy of the last frame, so that two presses in one frame cannot overspend.
  if (prefs().get(keys::coins) < price) {
    showError();
    return;
  }
  // Counts a press that the purse can cover, even when the checks below then sell nothing.
  prefs().add(keys::upgradePresses);
  const int rarity = prefs().get(keys::weaponRarity(kind));
  const IntKey level = keys::upgradeLevel(kind, model, rarity, slot);
  const Grade now{rarity, prefs().get(level)};
  // The order matters: spend comes last, so no coins are taken when the slot is absent, the rarity
  // unknown or the level already at the top. A false result from spend leaves the level unchanged.
  if (hasSlot(kind, slot, rarity) && now.knownRarity() && now.level >= 0 && now.level < topLevel(rarity) &&
      spend(keys::coins, price)) {
    prefs().set(level, now.level + 1);
    showSuccess();
  }
  // Runs whether or not a level was sold, so the texts match the store again.
  fill(kind);
}

}  // namespace shabgard

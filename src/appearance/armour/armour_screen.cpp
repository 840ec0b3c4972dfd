/*
 * Keeps what each of the six armour slots holds in the preferences and derives its weight and
 * armour from the slot's table. rack() bundles a slot's keys, table, labels and locker, so that
 * one set of steps serves all slots. Choosing takes two steps: a model is stored first, and the
 * rarity chosen after it triggers the refresh that stores the stats and redraws the figure, after
 * which the weight panel sums anew.
 */
#include "appearance/armour/armour_screen.h"

#include "appearance/armour/armour_models.h"
#include "appearance/armour/weight_panel.h"
#include "appearance/look/look_applier.h"
#include "keys/appearance.h"
#include "keys/rewards.h"
#include "platform/content/table.h"
#include "platform/store/preferences.h"
#include "platform/ui/image.h"
#include "rewards/unlocks/unlock_table.h"

namespace shabgard {
namespace {

constexpr int kDyeableRarity = 3;
constexpr const char* kUndyed = "black";
constexpr Color kSwitchedOff = Color::bytes(63, 63, 63);
constexpr Color kFoundOff = Color::bytes(94, 65, 65);

}  // namespace

/// One slot, with its part of the screen.
struct CH_CUSTOM_ARMOR_SET::Rack {
  const keys::ArmorSlot& stored;
  const List<ArmorModel>& models;
  const SelectionLabels& labels;
  Ref<Object> colorLocker;
  int channels = Figure::kTintChannels;

  // The locker is shown first and hidden again only for a rarity of 3 or more, so the other
  // outcomes leave it in place. A gap in the table stores nothing, but the figure is still
  // redrawn.
  void refresh() const {
    colorLocker->show();
    const int index = prefs().get(stored.model());
    if (const ArmorModel& model = models[index]; model.exists) {
      prefs().set(stored.weight(), model.weight);
      // An empty slot brings no armour, whatever rarity was stored for the piece before.
      const int rarity = model.bare() ? 0 : prefs().get(stored.rarity());
      if (const auto armor = model.armorAt(rarity)) {
        // armorAt() has a value only where labelAt() has one, so the label can be dereferenced
        // here.
        markSelected(labels, *model.labelAt(rarity));
        prefs().set(stored.protection(), *armor);
        if (rarity >= kDyeableRarity) colorLocker->hide();
      }
    }
    redrawHeroLook();
  }

  // The weight, the armour and the figure are not touched here; chooseRarity() brings them up to
  // date. No rarity is marked in between.
  void chooseModel(int model) const {
    for (int channel = 0; channel < channels; ++channel) prefs().set(stored.color(channel), kUndyed);
    prefs().set(stored.model(), model);
    clearSelection(labels);
  }

  void chooseRarity(int rarity) const {
    // refresh() reads the rarity back from the preferences, so it is stored first; the weight
    // panel sums the stored weight and armour, so it comes last.
    prefs().set(stored.rarity(), rarity);
    refresh();
    reweighEquipment();
  }
};

CH_CUSTOM_ARMOR_SET::Rack CH_CUSTOM_ARMOR_SET::rack(int which) const {
  // Static, because the racks handed out keep references to these tables. The order must be that
  // of `Which`, as must the order of the racks below.
  static const List<ArmorModel> kModels[kRacks] = {
      table<ArmorModel>("appearance/helmets"), table<ArmorModel>("appearance/capes"),
      table<ArmorModel>("appearance/gloves"),  table<ArmorModel>("appearance/boots"),
      table<ArmorModel>("appearance/pants"),   table<ArmorModel>("appearance/armor")};
  // The cape is given no locker and a single colour channel; the others take the default channel
  // count.
  const Rack racks[kRacks] = {{keys::helmet, kModels[kHelmet], Helmet_txt, helmetcolorlocker},
                              {keys::cape, kModels[kCape], Cape_txt, {}, 1},
                              {keys::gloves, kModels[kGloves], Glove_txt, glovecolorlocker},
                              {keys::boots, kModels[kBoots], Boot_txt, bootcolorlocker},
                              {keys::pants, kModels[kPants], Pant_txt, pantcolorlocker},
                              {keys::bodyArmor, kModels[kBody], Armor_txt, armorcolorlocker}};
  return racks[which];
}

void CH_CUSTOM_ARMOR_SET::enable() {
  for (int which = 0; which < kRacks; ++which) rack(which).refresh();
  helmetleaderboard->color = prefs().isSet(keys::helmetOnLeaderboard) ? Color{} : kFoundOff;
  applyUnlocks("appearance/unlocks/armor", {{"H", HELMET_REW},
                                            {"A", ARMOR_REW},
                                            {"P", PANT_REW},
                                            {"G", GLOVE_REW},
                                            {"B", BOOT_REW},
                                            {"C", CAPE_REW},
                                            {"T", TarhRew}});
}

void CH_CUSTOM_ARMOR_SET::update() { coin = prefs().get(keys::coins); }

void CH_CUSTOM_ARMOR_SET::HELMET_SLCT(int model) {
  const Rack helmets = rack(kHelmet);
  helmets.chooseModel(model);
  // The figure reads this flag when it draws the hair, and then puts the under-helmet entry in
  // place of the chosen one.
  prefs().setFlag(keys::hairUnderHelmet, helmets.models[model].hidesHair);
  // Any helmet but model 0 turns the leaderboard display on, even if the player had switched it
  // off before.
  showHelmetOnLeaderboard(model != 0);
}

void CH_CUSTOM_ARMOR_SET::Helmet_leader() {
  showHelmetOnLeaderboard(!prefs().isSet(keys::helmetOnLeaderboard));
}

// Stores the flag and tints the picture together, so the two agree whichever caller changes them.
void CH_CUSTOM_ARMOR_SET::showHelmetOnLeaderboard(bool shown) {
  prefs().setFlag(keys::helmetOnLeaderboard, shown);
  helmetleaderboard->color = shown ? Color{} : kSwitchedOff;
}

void CH_CUSTOM_ARMOR_SET::UpdateOnBuy() { rack(kHelmet).refresh(); }
void CH_CUSTOM_ARMOR_SET::UpdateOnBuy_Armor() { rack(kBody).refresh(); }
void CH_CUSTOM_ARMOR_SET::UpdateOnBuy_Pant() { rack(kPants).refresh(); }
void CH_CUSTOM_ARMOR_SET::UpdateOnBuy_GLOVES() { rack(kGloves).refresh(); }
void CH_CUSTOM_ARMOR_SET::UpdateOnBuy_Boot() { rack(kBoots).refresh(); }
void CH_CUSTOM_ARMOR_SET::UpdateOnBuy_Cape() { rack(kCape).refresh(); }

void CH_CUSTOM_ARMOR_SET::ARMOR_SLCT(int model) { rack(kBody).chooseModel(model); }
void CH_CUSTOM_ARMOR_SET::PANT_SLCT(int model) { rack(kPants).chooseModel(model); }
void CH_CUSTOM_ARMOR_SET::GLOVE_SLCT(int model) { rack(kGloves).chooseModel(model); }
void CH_CUSTOM_ARMOR_SET::BOOT_SLCT(int model) { rack(kBoots).chooseModel(model); }
void CH_CUSTOM_ARMOR_SET::CAPE_SLCT(int model) { rack(kCape).chooseModel(model); }

void CH_CUSTOM_ARMOR_SET::HELMET_RARITY(int rarity) { rack(kHelmet).chooseRarity(rarity); }
void CH_CUSTOM_ARMOR_SET::ARMOR_RARITY(int rarity) { rack(kBody).chooseRarity(rarity); }
void CH_CUSTOM_ARMOR_SET::PANT_RARITY(int rarity) { rack(kPants).chooseRarity(rarity); }
void CH_CUSTOM_ARMOR_SET::GLOVE_RARITY(int rarity) { rack(kGloves).chooseRarity(rarity); }
void CH_CUSTOM_ARMOR_SET::BOOT_RARITY(int rarity) { rack(kBoots).chooseRarity(rarity); }
void CH_CUSTOM_ARMOR_SET::CAPE_RARITY(int rarity) { rack(kCape).chooseRarity(rarity); }

}  // namespace shabgard

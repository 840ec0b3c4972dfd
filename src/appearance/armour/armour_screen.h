#pragma once

#include "rewards/shop/selection_labels.h"
#include "rewards/shop/store_main.h"

namespace shabgard {

class Image;

/// The armour-set screen: the player chooses a model and a rarity for each of the six slots, out of those
/// that he has earned. Every choice is stored at once, with the weight and the armour that it brings.
class CH_CUSTOM_ARMOR_SET : public StoreMain {
 public:
  /// The entries of the unlock table, by slot, and those of the event designs.
  List<Ref<Object>> HELMET_REW, GLOVE_REW, CAPE_REW, BOOT_REW, PANT_REW, ARMOR_REW, TarhRew;
  /// Each covers its slot's colours until a fine enough piece is worn.
  Ref<Object> helmetcolorlocker, glovecolorlocker, bootcolorlocker, pantcolorlocker, armorcolorlocker;
  Ref<Image> helmetleaderboard;  ///< Lit while the leaderboards show the helmet.
  /// One label a button, in the order of the slot's table.
  SelectionLabels Helmet_txt, Glove_txt, Cape_txt, Boot_txt, Pant_txt, Armor_txt;

  // Each stores the weight and the armour of what its slot holds, and shows it. The first is the helmet's.
  void UpdateOnBuy();
  void UpdateOnBuy_Armor();
  void UpdateOnBuy_Pant();
  void UpdateOnBuy_GLOVES();
  void UpdateOnBuy_Boot();
  void UpdateOnBuy_Cape();

  // Each puts a model in its slot, undyed. It takes effect with the choice of a rarity that follows.
  void HELMET_SLCT(int model);
  void ARMOR_SLCT(int model);
  void PANT_SLCT(int model);
  void GLOVE_SLCT(int model);
  void BOOT_SLCT(int model);
  void CAPE_SLCT(int model);

  void HELMET_RARITY(int rarity);
  void ARMOR_RARITY(int rarity);
  void PANT_RARITY(int rarity);
  void GLOVE_RARITY(int rarity);
  void BOOT_RARITY(int rarity);
  void CAPE_RARITY(int rarity);

  /// Switches whether the leaderboards show the helmet.
  void Helmet_leader();

  void enable() override;
  void update() override;

  EXPOSE_DERIVED(StoreMain, HELMET_REW, GLOVE_REW, CAPE_REW, BOOT_REW, PANT_REW, ARMOR_REW, TarhRew,
                 helmetcolorlocker, glovecolorlocker, bootcolorlocker, pantcolorlocker, armorcolorlocker,
                 helmetleaderboard, Helmet_txt, Glove_txt, Cape_txt, Boot_txt, Pant_txt, Armor_txt,
                 UpdateOnBuy, UpdateOnBuy_Armor, UpdateOnBuy_Pant, UpdateOnBuy_GLOVES, UpdateOnBuy_Boot,
                 UpdateOnBuy_Cape, HELMET_SLCT, ARMOR_SLCT, PANT_SLCT, GLOVE_SLCT, BOOT_SLCT, CAPE_SLCT,
                 HELMET_RARITY, ARMOR_RARITY, PANT_RARITY, GLOVE_RARITY, BOOT_RARITY, CAPE_RARITY,
                 Helmet_leader)

 private:
  struct Rack;
  enum Which { kHelmet, kCape, kGloves, kBoots, kPants, kBody, kRacks };

  Rack rack(int which) const;
  void showHelmetOnLeaderboard(bool shown);
};

}  // namespace shabgard

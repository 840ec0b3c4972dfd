#pragma once

#include "platform/core/color.h"
#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace shabgard {

class Image;
class Sound;
class Text;
struct Chest;
struct ChestReward;

/// The chest shop. A chest bought with coins or gems hands out one of its rewards that it has not given
/// before, opens it on the reward panel and marks its slot flag owned; the screen counts what each chest
/// still holds and locks the chests that are empty. A chest with nothing left takes no payment.
class CHEST_MNG : public Component {
 public:
  Ref<Object> chestwinter;  ///< Shown when the screen starts.
  // The tints of the reward's quality: the colour that each starts from, and weak to legendary.
  Color defcolor = Color::bytes(0, 0, 0, 0);
  Color zayif = Color::bytes(103, 103, 122, 200);
  Color mamoli = Color::bytes(122, 171, 139, 210);
  Color rare = Color::bytes(99, 198, 255, 220);
  Color epic = Color::bytes(165, 64, 185, 225);
  Color legendary = Color::bytes(255, 192, 0, 235);
  Ref<Sound> error;  ///< A purse too small, or a chest with nothing left.
  int b = 0, c = 0;  ///< The coins and gems, as the last purchase read them.
  // What the chests still hold, as their texts show it.
  int d = 0, e = 0, f = 0, g = 0, h = 0, i = 0, j = 0, k = 0, l = 0, m = 0, n = 0, o = 0, p = 0, q = 0;
  // Each chest's slot index: drawn by a purchase, moved on to the slot that was given.
  int randchest1 = 0, randchest2 = 0, randchest3 = 0, randchest4 = 0, randchestmagic = 0, randchestmagic2 = 0,
      randchestwinter = 0, randchestsummer = 0, randchestspring = 0, randchest5 = 0, randchest6 = 0,
      randchest7 = 0, randchest8 = 0, randchest9 = 0, randchest10 = 0, randchest11 = 0, randchestautumn = 0;
  Ref<Object> basepanel;  ///< The reward panel.
  Ref<Object> lockpanel;  ///< Covers the shop while a reward is shown.
  Ref<Image> basepic, basepic1, qualitypic;  ///< The reward, the second eye and the quality's glow.
  Ref<Object> legonly;                       ///< The legendary marker.
  Ref<Object> chest1locker, chest2locker, chest3locker, chest4locker, chest5locker, chest6locker, chest7locker,
      chest8locker, chest9locker, chest10locker, chest11locker, chestmagiclocker, chestmagic2locker,
      chestwinterlocker, chestspringlocker, chestsummerlocker, chestautumnlocker;
  // The rewards' pictures, by the elements of the reward table.
  List<Picture> rewimg_wep, rewimg_cloth, rewimg_glove, rewimg_helmet, rewimg_boot, rewimg_pant, rewimg_cape,
      rewimg_banner, rewimg_hair, rewimg_rish, rewimg_eye, rewimg_gosh, rewimg_damagh, rewimg_abro;
  Ref<Text> textname;      ///< What the reward is.
  Ref<Text> textnickname;  ///< The word of a title or a tattoo.
  Ref<Text> chest1counttxt, chest2counttxt, chest3counttxt, chest4counttxt, chest5counttxt, chest6counttxt,
      chest7counttxt, chest8counttxt, chestmagiccounttxt, chestmagic2counttxt, chestwintercounttxt,
      chestspringcounttxt, chestsummercounttxt, chestautumncounttxt;

  void start() override;
  void update() override;

  /// Buys one of chests 1 to 8, by the type that its button passes ("goldch1", "gemch7"...).
  void Gold_Chest(std::string_view type);
  /// Buys one of chests 9 to 11 or of the magic and seasonal chests.
  void SEASONAL_CHEST(std::string_view type);
  void OnStart();

  // Each hands out its chest's first unowned reward from the slot index that the purchase drew.
  void Chest1_giver();
  void Chest2_giver();
  void Chest3_giver();
  void Chest4_giver();
  void Chest5_giver();
  void Chest6_giver();
  void Chest7_giver();
  void Chest8_giver();
  void Chest9_giver();
  void Chest10_giver();
  void Chest11_giver();
  void Chestmagic_giver();
  void Chestmagic2_giver();
  void Chestwinter_giver();
  void Chestspring_giver();
  void ChestSummer_giver();
  void ChestAutumn_giver();

  EXPOSE(chestwinter, defcolor, zayif, mamoli, rare, epic, legendary, error, b, c, d, e, f, g, h, i, j, k, l, m, n,
         o, p, q, randchest1, randchest2, randchest3, randchest4, randchestmagic, randchestmagic2,
         randchestwinter, randchestsummer, randchestspring, randchest5, randchest6, randchest7, randchest8,
         randchest9, randchest10, randchest11, randchestautumn, basepanel, lockpanel, basepic, basepic1,
         qualitypic, legonly, chest1locker, chest2locker, chest3locker, chest4locker, chest5locker,
         chest6locker, chest7locker, chest8locker, chest9locker, chest10locker, chest11locker,
         chestmagiclocker, chestmagic2locker, chestwinterlocker, chestspringlocker, chestsummerlocker,
         chestautumnlocker, rewimg_wep, rewimg_cloth, rewimg_glove, rewimg_helmet, rewimg_boot, rewimg_pant,
         rewimg_cape, rewimg_banner, rewimg_hair, rewimg_rish, rewimg_eye, rewimg_gosh, rewimg_damagh,
         rewimg_abro, textname, textnickname, chest1counttxt, chest2counttxt, chest3counttxt, chest4counttxt,
         chest5counttxt, chest6counttxt, chest7counttxt, chest8counttxt, chestmagiccounttxt,
         chestmagic2counttxt, chestwintercounttxt, chestspringcounttxt, chestsummercounttxt,
         chestautumncounttxt, Gold_Chest, SEASONAL_CHEST, OnStart, Chest1_giver, Chest2_giver, Chest3_giver,
         Chest4_giver, Chest5_giver, Chest6_giver, Chest7_giver, Chest8_giver, Chest9_giver, Chest10_giver,
         Chest11_giver, Chestmagic_giver, Chestmagic2_giver, Chestwinter_giver, Chestspring_giver,
         ChestSummer_giver, ChestAutumn_giver)

 private:
  enum class Operation { Gold, Seasonal };
  void buy(Operation operation, std::string_view type);
  void give(const Chest& chest);
  void open(const Chest& chest, const ChestReward& reward);
  void resetPanel(const Chest& chest);
  Color tintOf(std::string_view quality) const;
};

}  // namespace shabgard

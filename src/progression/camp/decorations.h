#pragma once

#include "rewards/shop/store_main.h"

namespace shabgard {

class Sound;
class Text;

/// The decoration shop: four decorations and four banners for the camp, for the second coin purse.
class campcosmeticshop : public StoreMain {
 public:
  Ref<Object> tazin1buy, tazin1bought, tazin2buy, tazin2bought, tazin3buy, tazin3bought, tazin4buy,
      tazin4bought;
  Ref<Object> banner1buy, banner1bought, banner2buy, banner2bought, banner3buy, banner3bought, banner4buy,
      banner4bought;
  void update() override;

  void tazin1buying();
  void tazin2buying();
  void tazin3buying();
  void tazin4buying();
  void banner1buying();
  void banner2buying();
  void banner3buying();
  void banner4buying();

  EXPOSE_DERIVED(StoreMain, tazin1buy, tazin1bought, tazin2buy, tazin2bought, tazin3buy, tazin3bought,
                 tazin4buy, tazin4bought, banner1buy, banner1bought, banner2buy, banner2bought, banner3buy,
                 banner3bought, banner4buy, banner4bought, tazin1buying, tazin2buying, tazin3buying,
                 tazin4buying, banner1buying, banner2buying, banner3buying, banner4buying)

 private:
  struct Item;
  static const Item* items();
  void buy(const Item& item);
};

/// Chooses what stands on each of the camp's three decoration places.
class campcosmeticshower : public Component {
 public:
  Ref<Sound> click;
  std::string camp_tazinplace = "CAMP_TAZIN_1";  ///< The key of the place being chosen for.
  Ref<Object> tazin1bought, tazin2bought, tazin3bought, tazin4bought, tazin5bought, tazinrewbought;
  Ref<Text> tazin1text, tazin2text, tazin3text, tazin4text, tazin5text, tazinrewtetxt;

  void start() override { UpdateOnClick(); }

  void CAMPTAZINNNPLACE1() { camp_tazinplace = "CAMP_TAZIN_1"; }
  void CAMPTAZINNNPLACE2() { camp_tazinplace = "CAMP_TAZIN_2"; }
  void CAMPTAZINNNPLACE3() { camp_tazinplace = "CAMP_TAZIN_3"; }
  void setTAZIN0() { choose(0); }
  void setTAZIN1() { choose(1); }
  void setTAZIN2() { choose(2); }
  void setTAZIN3() { choose(3); }
  void setTAZIN4() { choose(4); }
  void setTAZIN5() { choose(5); }
  /// Marks the chosen variant of the place.
  void UpdateOnClick();
  /// Shows which decorations are owned.
  void onstart();

  EXPOSE(click, camp_tazinplace, tazin1bought, tazin2bought, tazin3bought, tazin4bought, tazin5bought,
         tazinrewbought, tazin1text, tazin2text, tazin3text, tazin4text, tazin5text, tazinrewtetxt,
         CAMPTAZINNNPLACE1, CAMPTAZINNNPLACE2, CAMPTAZINNNPLACE3, setTAZIN0, setTAZIN1, setTAZIN2, setTAZIN3,
         setTAZIN4, setTAZIN5, UpdateOnClick, onstart)

 private:
  void choose(int variant);
  int place() const;
};

}  // namespace shabgard

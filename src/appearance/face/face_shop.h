#pragma once

#include "keys/appearance.h"
#include "rewards/shop/selection_labels.h"
#include "rewards/shop/store_main.h"

namespace shabgard {

/// The face shop: lists of hair, beards (rish), noses (damagh), eyes, ears (gosh), eyebrows (abro), tattoos
/// and skin tones. Any entry can be tried on; it can be chosen once it is free, earned or bought for gems.
class CH_CUSTOM_SET : public StoreMain {
 public:
  int b = 0;  ///< The price of the next purchase.

  SelectionLabels Hairtxt, Rishtxt, Damaghtxt, Eyetxt, Eartxt, Abrotxt, Tattotxt, Skintxt;
  /// By sold entry: what shows until it is bought, and what shows after.
  List<Ref<Object>> HAIR_BUY, HAIR_BOUGHT, RISH_BUY, RISH_BOUGHT, DAMAGH_BUY, DAMAGH_BOUGHT, EYE_BUY,
      EYE_BOUGHT, GOSH_BUY, GOSH_BOUGHT, ABRO_BUY, ABRO_BOUGHT, TATTO_BUY, TATTO_BOUGHT;
  /// By earned entry: what shows once it is earned, and what shows until then.
  List<Ref<Object>> HAIROPEN, HAIRLOCK, RISHOPEN, RISHLOCK, DAMAGHOPEN, DAMAGHLOCK, EYEOPEN, EYELOCK, EAROPEN,
      EARLOCK, ABROOPEN, ABROLOCK, TATTOOPEN, TATTOLOCK;

  /// Takes off what is being tried on, and shows what has been bought.
  void UpdateOnBuy();
  /// Forgets what is being tried on, without redrawing.
  void RESETER();
  /// Sets the price.
  void howmuch(int gems) { b = gems; }

  // Trying on.
  void HAIR_TEST(int entry) { tryOn(keys::hair, entry); }
  void RISH_TEST(int entry) { tryOn(keys::beard, entry); }
  void DAMAGH_TEST(int entry) { tryOn(keys::nose, entry); }
  void EYE_TEST(int entry) { tryOn(keys::eyes, entry); }
  void GOSH_TEST(int entry) { tryOn(keys::ears, entry); }
  void ABRO_TEST(int entry) { tryOn(keys::brows, entry); }
  void TATTO_TEST(int entry) { tryOn(keys::tattoo, entry); }

  // Choosing.
  void HAIRSLCT(int entry) { choose(keys::hair.chosen, Hairtxt, entry); }
  void RISHSLCT(int entry) { choose(keys::beard.chosen, Rishtxt, entry); }
  void DAMAGHSLCT(int entry) { choose(keys::nose.chosen, Damaghtxt, entry); }
  void EYESLCT(int entry) { choose(keys::eyes.chosen, Eyetxt, entry); }
  void EARSLCT(int entry) { choose(keys::ears.chosen, Eartxt, entry); }
  void ABROSLCT(int entry) { choose(keys::brows.chosen, Abrotxt, entry); }
  void TATTOSLCT(int entry) { choose(keys::tattoo.chosen, Tattotxt, entry); }
  void SKINSLCT(int entry) { choose(keys::skinTone, Skintxt, entry); }

  // Buying, at the price last set.
  void HAIRBUY(int sold) { buy(keys::hair, sold); }
  void RISHBUY(int sold) { buy(keys::beard, sold); }
  void DAMAGHBUY(int sold) { buy(keys::nose, sold); }
  void EYEBUY(int sold) { buy(keys::eyes, sold); }
  void EARBUY(int sold) { buy(keys::ears, sold); }
  void ABROBUY(int sold) { buy(keys::brows, sold); }
  void TATTOBUY(int sold) { buy(keys::tattoo, sold); }

  void enable() override;

  EXPOSE_DERIVED(StoreMain, b, Hairtxt, Rishtxt, Damaghtxt, Eyetxt, Eartxt, Abrotxt, Tattotxt, Skintxt,
                 HAIR_BUY, HAIR_BOUGHT, RISH_BUY, RISH_BOUGHT, DAMAGH_BUY, DAMAGH_BOUGHT, EYE_BUY, EYE_BOUGHT,
                 GOSH_BUY, GOSH_BOUGHT, ABRO_BUY, ABRO_BOUGHT, TATTO_BUY, TATTO_BOUGHT, HAIROPEN, HAIRLOCK,
                 RISHOPEN, RISHLOCK, DAMAGHOPEN, DAMAGHLOCK, EYEOPEN, EYELOCK, EAROPEN, EARLOCK, ABROOPEN,
                 ABROLOCK, TATTOOPEN, TATTOLOCK, UpdateOnBuy, RESETER, howmuch, HAIR_TEST, RISH_TEST,
                 DAMAGH_TEST, EYE_TEST, GOSH_TEST, ABRO_TEST, TATTO_TEST, HAIRSLCT, RISHSLCT, DAMAGHSLCT,
                 EYESLCT, EARSLCT, ABROSLCT, TATTOSLCT, SKINSLCT, HAIRBUY, RISHBUY, DAMAGHBUY, EYEBUY, EARBUY,
                 ABROBUY, TATTOBUY)

 private:
  struct Shelf;
  std::vector<Shelf> shelves() const;

  void tryOn(const keys::FacePart& part, int entry);
  void choose(const IntKey& key, const SelectionLabels& labels, int entry);
  void buy(const keys::FacePart& part, int sold);
};

}  // namespace shabgard

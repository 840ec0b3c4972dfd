#pragma once

#include "rewards/shop/store_main.h"

namespace shabgard {

/// The bundle shop: bundles and elite bundles for gems. A bundle pays nothing itself; the armoury and the
/// wardrobe open its items once its flag is set. An offer's button sets its price, then buys.
class bundle : public StoreMain {
 public:
  int b = 0;                       ///< The price of the next purchase.
  List<Ref<Object>> bought;        ///< The buy buttons of the bundles, by number.
  List<Ref<Object>> bought_elite;  ///< Those of the elite bundles.

  void start() override { Onstart(); }

  void howmuch(int seke) { b = seke; }
  void BundleBUY(int a);
  void ELITEBUY(int a);
  /// Hides the buttons of what is bought.
  void Onstart();

  EXPOSE_DERIVED(StoreMain, b, bought, bought_elite, howmuch, BundleBUY, ELITEBUY, Onstart)

 private:
  void buy(const FlagKey& owned);
};

/// The promotion panel of the menu: each time its scene starts, from the game's second start on, it shows
/// one of five offers at random.
class bundlepopUp : public Component {
 public:
  Ref<Object> rateus;     ///< Offer 2.
  Ref<Object> contactus;  ///< Offer 1.
  Ref<Object> powerup;    ///< Offer 3.
  Ref<Object> gold;       ///< Offer 0.
  Ref<Object> wheel;      ///< Offer 4.
  int b = 0;              ///< The offer drawn last.

  void start() override;

  EXPOSE(rateus, contactus, powerup, gold, wheel, b)
};

}  // namespace shabgard

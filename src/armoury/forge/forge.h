#pragma once

#include "rewards/shop/store_main.h"

namespace shabgard {

class Text;

/// The forge: twelve weapons and twelve armour sets, each bought once for coins and orbs. What it forges
/// is opened on the loadout and wardrobe screens; the forge only puts the bought ones out of reach.
class build_system : public StoreMain {
 public:
  List<Ref<Object>> bought, bought_armor;  ///< The buy control of each weapon and each armour set.
  int b = 0;                               ///< The coin price of the next purchase.
  int c = 0;                               ///< Its orb price.
  int d = 0;                               ///< Unused.
  Ref<Text> gooytxt;                       ///< The orbs.

  // A buy button sets both prices, then buys.
  void howmuchgold(int seke) { b = seke; }
  void howmuchgooy(int seke) { c = seke; }
  void Build(int entry);
  void Buildarmor(int entry);
  /// Hides the buy controls of what is owned.
  void onUpdate();

  void start() override { onUpdate(); }
  void update() override;

  EXPOSE_DERIVED(StoreMain, bought, bought_armor, b, c, d, gooytxt, howmuchgold, howmuchgooy, Build,
                 Buildarmor, onUpdate)

 private:
  void forge(const FlagKey& owned);
};

}  // namespace shabgard

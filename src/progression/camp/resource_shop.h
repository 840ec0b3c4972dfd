/*
 * Gives each shop button an operation without arguments that passes a fixed pack number to the one
 * private `buy()`. The numbers run from 0 to 11 in blocks of four, smallest pack first: IRON from
 * 0, CLOTH from 4, WOOD from 8. `CLOTHBIGbuying` thus buys pack 6.
 */
#pragma once

#include "rewards/shop/store_main.h"

namespace shabgard {

/// Sells packs of wood, cloth and stone for the second coin purse.
class RESOURCESHOP : public StoreMain {
 public:
  void update() override;

  void IRONSMALLbuying() { buy(0); }
  void IRONMEDbuying() { buy(1); }
  void IRONBIGbuying() { buy(2); }
  void IRONHUGEbuying() { buy(3); }
  void CLOTHSMALLbuying() { buy(4); }
  void CLOTHMEDbuying() { buy(5); }
  void CLOTHBIGbuying() { buy(6); }
  void CLOTHHUGEbuying() { buy(7); }
  void WOODSMALLbuying() { buy(8); }
  void WOODMEDbuying() { buy(9); }
  void WOODBIGbuying() { buy(10); }
  void WOODHUGEbuying() { buy(11); }

  EXPOSE_DERIVED(StoreMain, IRONSMALLbuying, IRONMEDbuying, IRONBIGbuying, IRONHUGEbuying, CLOTHSMALLbuying,
                 CLOTHMEDbuying, CLOTHBIGbuying, CLOTHHUGEbuying, WOODSMALLbuying, WOODMEDbuying,
                 WOODBIGbuying, WOODHUGEbuying)

 private:
  void buy(int pack);
};

}  // namespace shabgard

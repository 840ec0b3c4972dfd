#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class Sound;

/// Sells packs of wood, cloth and stone for the second coin purse.
class RESOURCESHOP : public Component {
 public:
  int coin = 0;  ///< The second coin purse, as of the last frame.
  Ref<Object> error, succes;
  Ref<Sound> successnd, errorsnd;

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

  EXPOSE(coin, error, succes, successnd, errorsnd, IRONSMALLbuying, IRONMEDbuying, IRONBIGbuying,
         IRONHUGEbuying, CLOTHSMALLbuying, CLOTHMEDbuying, CLOTHBIGbuying, CLOTHHUGEbuying, WOODSMALLbuying,
         WOODMEDbuying, WOODBIGbuying, WOODHUGEbuying)

 private:
  void buy(int pack);
};

}  // namespace shabgard

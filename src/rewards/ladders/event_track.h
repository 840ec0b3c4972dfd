#pragma once

#include "rewards/shop/store_main.h"

namespace shabgard {

class Image;
class Text;

/// The event's panel: twelve challenge bars that each pay 10 event tokens once when full, and sixteen
/// rewards bought with those tokens or with gems. A reward's button sets its price, then buys.
class Event_Rew : public StoreMain {
 public:
  Ref<Object> finalrew;            ///< Shown once all sixteen rewards are taken.
  List<Ref<Image>> challengeFill;  ///< A bar a challenge.
  float c = 0, d = 0, e = 0, f = 0, g = 0, h = 0, i = 0, j = 0, k = 0, l = 0, m = 0,
        n = 0;  ///< Their counters.
  Ref<Text> eventToken;
  int b = 0;                    ///< The price of the next purchase.
  List<Ref<Object>> Event_buy;  ///< A buy button a reward.

  void start() override;
  void update() override;

  void howmuch(int seke) { b = seke; }
  /// Buys a reward with event tokens.
  void eventGet(int a);
  /// Buys a reward with gems.
  void ELITEBUY(int a);
  /// Pays the full bars and hides the rewards taken.
  void Onstart();

  EXPOSE_DERIVED(StoreMain, finalrew, challengeFill, c, d, e, f, g, h, i, j, k, l, m, n, eventToken, b,
                 Event_buy, howmuch, eventGet, ELITEBUY, Onstart)

 private:
  void take(int reward, const IntKey& purse, bool withTokens);
};

}  // namespace shabgard

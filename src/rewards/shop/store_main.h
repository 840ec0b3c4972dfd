#pragma once

#include "platform/scene/component.h"
#include "rewards/purses/spending.h"

namespace shabgard {

class Sound;

/// The base of every shop screen: its feedback, and the one way to make a purchase.
///
///     if (!purchase(keys::coins, price)) return;
///     prefs().setFlag(owned);
class StoreMain : public Component {
 public:
  int coin = 0;        ///< The shop's copy of its purse. A price is tested against the store, not this.
  Ref<Object> error;   ///< Shown when a purchase fails.
  Ref<Object> succes;  ///< Shown when a purchase succeeds.
  Ref<Sound> errorsnd;
  Ref<Sound> successnd;

  EXPOSE(coin, error, succes, errorsnd, successnd)

 protected:
  /// Pays if the stored purses allow it, and tells the player either way.
  [[nodiscard]] bool purchase(std::initializer_list<Cost> costs);
  [[nodiscard]] bool purchase(const IntKey& purse, int price) { return purchase({{purse, price}}); }

  void showSuccess();
  void showError();
};

}  // namespace shabgard

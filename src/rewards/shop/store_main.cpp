/*
 * Makes a purchase through spend and shows how it went. Each outcome hides the other's object, so
 * that two quick purchases don't leave both on screen.
 */
#include "rewards/shop/store_main.h"

#include "platform/audio/sound.h"

namespace shabgard {

bool StoreMain::purchase(std::initializer_list<Cost> costs) {
  const bool paid = spend(costs);
  paid ? showSuccess() : showError();
  return paid;
}

void StoreMain::showSuccess() {
  error->hide();
  succes->show();
  successnd->play();
}

void StoreMain::showError() {
  succes->hide();
  error->show();
  errorsnd->play();
}

}  // namespace shabgard

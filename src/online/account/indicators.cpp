/*
 * Both poll the store; since logging out writes "n" and keeps the key, `b` stays shown after it.
 */
#include "online/account/indicators.h"

#include "online/account/signed_in.h"
#include "platform/ui/text.h"

namespace shabgard {

void checkforlogin::update() {
  playername->setText(prefs().get(keys::user));
  if (!isSignedIn()) return;
  wayIn->hide();
  onhesab->show();
}

void showifnotsign::update() {
  const bool known = prefs().has(keys::user);
  a->setActive(!known);
  b->setActive(known);
}

}  // namespace shabgard

/*
 * Signs out before spawning the notice, so further refusals find nobody signed in and spawn no
 * second one.
 */
#include "online/account/signed_in.h"
#include "platform/core/log.h"
#include "platform/scene/template.h"

namespace shabgard {

void endRefusedSession() {
  if (!isSignedIn()) return;
  log("The server has ended this device's session; signed out");
  prefs().set(keys::user, kNobody);
  Template::named("online/signed-out").spawn();
}

}  // namespace shabgard

/*
 * Sells forge entries for coins and orbs. The price setters must run before Build() or
 * Buildarmor(), which pick the ownership flag that forge() sets once spend() succeeds.
 */
#include "armoury/forge/forge.h"

#include "keys/armoury.h"
#include "keys/rewards.h"
#include "platform/audio/sound.h"
#include "platform/store/preferences.h"
#include "platform/ui/text.h"
#include "rewards/purses/spending.h"

namespace shabgard {

void build_system::Build(int entry) { forge(keys::forgedWeapon(entry)); }
void build_system::Buildarmor(int entry) { forge(keys::forgedArmor(entry)); }

void build_system::forge(const FlagKey& owned) {
  if (!spend({{keys::coins, b}, {keys::orbs, c}})) {
    errorsnd->play();
    return;
  }
  prefs().setFlag(owned);
  // Reads the flag just set, so it must follow setFlag().
  onUpdate();
  successnd->play();
  prefs().add(keys::itemsBought);
}

void build_system::onUpdate() {
  // Position n in either list must hold the control for entry n.
  for (int entry = 0; entry < keys::kForgeEntries; ++entry) {
    if (prefs().isSet(keys::forgedWeapon(entry))) bought[entry]->hide();
  }
  for (int entry = 0; entry < keys::kForgeEntries; ++entry) {
    if (prefs().isSet(keys::forgedArmor(entry))) bought_armor[entry]->hide();
  }
}

void build_system::update() { gooytxt->setText(prefs().get(keys::orbs)); }

}  // namespace shabgard

/*
 * Registers the rule names that a bullet's `PrefsName` may hold, then the bullet, the grenade and
 * their two companions by name.
 */
#include "hero/shots/bullet.h"
#include "hero/shots/grenade.h"
#include "platform/content/codes.h"
#include "platform/render/sprite.h"
#include "platform/scene/registration.h"

namespace shabgard {

void addHeroShotComponents(ComponentTypes& types) {
  registerCodes("shot rule", shotRules());
  types.add<bullet>("bullet");
  types.add<FRAGEXPLO>("FRAGEXPLO");
  types.add<FRAGSHOW>("FRAGSHOW");
  types.add<givehealth>("givehealth");
}

}  // namespace shabgard

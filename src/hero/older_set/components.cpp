/*
 * Registers the components of the older weapon set, so that each type can be found by a name.
 */
#include "hero/older_set/class_hud.h"
#include "hero/older_set/gun_display.h"
#include "hero/older_set/older_guns.h"
#include "hero/older_set/sword_glow.h"
#include "platform/render/sprite.h"
#include "platform/scene/registration.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace shabgard {

// The names are plain strings, separate from the class names: renaming a class here does not
// rename its entry, and a new component of the set needs its own line.
void addHeroOlderSetComponents(ComponentTypes& types) {
  types.add<GunLoad>("GunLoad");
  types.add<GunRespawn>("GunRespawn");
  types.add<GunAN>("GunAN");
  types.add<weaponoff>("weaponoff");
  types.add<playerAimCanvas>("playerAimCanvas");
  types.add<effect_weapon>("effect_weapon");
  types.add<WEAPONSHOW_CANVAS>("WEAPONSHOW_CANVAS");
  types.add<guntypeshow>("guntypeshow");
  types.add<ammocount>("ammocount");
  types.add<ammoout>("ammoout");
}

}  // namespace shabgard

/*
 * Registers the components of the hero's shield and rage under their names. The names are strings,
 * so renaming a class leaves them as they are.
 */
#include "hero/controller/hero_controller.h"
#include "hero/shield/rage.h"
#include "hero/shield/shield.h"
#include "hero/shield/shield_button.h"
#include "platform/audio/sound.h"
#include "platform/render/sprite.h"
#include "platform/scene/registration.h"

namespace shabgard {

void addHeroShieldComponents(ComponentTypes& types) {
  types.add<shield>("shield");
  types.add<shieldeffect>("shieldeffect");
  types.add<ArrowOnShield>("ArrowOnShield");
  types.add<RAGECOUNTER>("RAGECOUNTER");
}

}  // namespace shabgard

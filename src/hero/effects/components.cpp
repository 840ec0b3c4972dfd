/*
 * Registers the effect, sound and overlay components of the hero, each under a text name that is
 * spelled exactly like its class.
 */
#include "hero/effects/hero_effects.h"
#include "hero/effects/movement_sounds.h"
#include "hero/effects/overlays.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound.h"
#include "platform/scene/registration.h"

namespace shabgard {

void addHeroEffectComponents(ComponentTypes& types) {
  types.add<effectonland>("effectonland");
  types.add<WalkandRunSND>("WalkandRunSND");
  types.add<CLIPCHANGE>("CLIPCHANGE");
  types.add<timecounter>("timecounter");
  types.add<mudshower>("mudshower");
}

}  // namespace shabgard

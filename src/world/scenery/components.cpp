/*
 * Registers the scenery's component types, each under a string equal to its class name.
 */
#include "platform/animation/animator.h"
#include "platform/audio/sound.h"
#include "platform/render/light.h"
#include "platform/scene/registration.h"
#include "world/scenery/decoration.h"
#include "world/scenery/parallax.h"
#include "world/scenery/random_sky.h"
#include "world/scenery/shelter.h"
#include "world/scenery/sound_manager.h"

namespace shabgard {

void addSceneryComponents(ComponentTypes& types) {
  types.add<Waterfall>("Waterfall");
  types.add<RANDOM_BACKCOLOR>("RANDOM_BACKCOLOR");
  types.add<randomback>("randomback");
  types.add<randommat>("randommat");
  types.add<randomizeAnim>("randomizeAnim");
  // The three kinds of parallax are listed, but not their base CameraParallax: its `moveLayers` is
  // pure virtual, so no object of it can be made.
  types.add<Parallax_System>("Parallax_System");
  types.add<BackgroundParallax>("BackgroundParallax");
  types.add<Parallaxing>("Parallaxing");
  types.add<FollowTargetOnX>("FollowTargetOnX");
  types.add<randomSprite>("randomSprite");
  types.add<random_sprite_2>("random_sprite_2");
  types.add<SoundManager>("SoundManager");
  types.add<Shelter>("Shelter");
}

}  // namespace shabgard

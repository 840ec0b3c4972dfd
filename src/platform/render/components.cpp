/*
 * Registers the render components with the scene's component types, each under a name spelled like
 * its class; a further component of this kind needs a line of its own here.
 */
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/particles.h"
#include "platform/render/sprite.h"
#include "platform/render/terrain_art.h"
#include "platform/render/trail.h"
#include "platform/scene/registration.h"

namespace shabgard {

void addRenderComponents(ComponentTypes& types) {
  types.add<Camera>("Camera");
  types.add<DrawGroup>("DrawGroup");
  types.add<FollowCamera>("FollowCamera");
  types.add<Lifetime>("Lifetime");
  types.add<Light>("Light");
  types.add<Particles>("Particles");
  types.add<Sprite>("Sprite");
  types.add<TerrainArt>("TerrainArt");
  types.add<Trail>("Trail");
}

}  // namespace shabgard

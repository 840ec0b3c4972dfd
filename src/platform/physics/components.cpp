/*
 * Adds the body, the four plain shapes and the terrain to the component types, each under its
 * class name.
 */
#include "platform/physics/body.h"
#include "platform/physics/terrain.h"
#include "platform/scene/registration.h"

namespace shabgard {

void addPhysicsComponents(ComponentTypes& types) {
  types.add<Body>("Body");
  types.add<Box>("Box");
  types.add<Circle>("Circle");
  types.add<Capsule>("Capsule");
  types.add<Polygon>("Polygon");
  types.add<Terrain>("Terrain");
}

}  // namespace shabgard

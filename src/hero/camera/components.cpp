/*
 * Registers the follow camera's script and the camera switcher with the scene's component types.
 */
#include "hero/camera/camera_script.h"
#include "platform/render/camera.h"
#include "platform/scene/registration.h"

namespace shabgard {

void addHeroCameraComponents(ComponentTypes& types) {
  types.add<camerascript>("camerascript");
  types.add<camswitcher>("camswitcher");
}

}  // namespace shabgard

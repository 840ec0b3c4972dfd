/*
 * Registers the hero's mover and his controller with the scene, together with the codes for what
 * he holds.
 */
#include "hero/controller/hero_controller.h"
#include "hero/controller/mover.h"
#include "hero/controls/control_panels.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound.h"
#include "platform/content/codes.h"
#include "platform/physics/body.h"
#include "platform/physics/shapes.h"
#include "platform/render/sprite.h"
#include "platform/scene/registration.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/text.h"

namespace shabgard {

void addHeroControllerComponents(ComponentTypes& types) {
  // The name ties this list to the Code field gunnow, whose starting value is the first letter
  // here.
  registerCodes("gun in hand", {"r", "p", "s", "f"});
  types.add<CharacterController2D>("CharacterController2D");
  types.add<playermovement>("playermovement");
}

}  // namespace shabgard

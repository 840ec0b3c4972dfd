/*
 * Registers by name the components of stealth play, among them the held buttons that crawl, push
 * and pull, and the manager that begins a crawl by halting the hero and noting which way he faces.
 */
#include "hero/controller/mover.h"
#include "hero/stealth/hold_to_move.h"
#include "hero/stealth/stealth_hero.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound.h"
#include "platform/physics/body.h"
#include "platform/scene/registration.h"
#include "platform/ui/joystick.h"

namespace shabgard {

void addHeroStealthComponents(ComponentTypes& types) {
  types.add<makhfi_script>("makhfi_script");
  types.add<crouchcheck>("crouchcheck");
  types.add<crouchcheckL>("crouchcheckL");
  types.add<InteractionManager>("InteractionManager");
  types.add<Drag>("Drag");
  types.add<DragL>("DragL");
}

}  // namespace shabgard

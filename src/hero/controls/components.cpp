#include "hero/controller/hero_controller.h"
#include "hero/controls/action_cooldowns.h"
#include "hero/controls/button_cooldown.h"
#include "hero/controls/control_panels.h"
#include "hero/controls/dash_buttons.h"
#include "hero/controls/fire_button.h"
#include "hero/controls/heat_button.h"
#include "platform/scene/registration.h"
#include "platform/ui/image.h"

namespace shabgard {

void addHeroControlComponents(ComponentTypes& types) {
  types.add<playerlinktocanvas>("playerlinktocanvas");
  types.add<GUNFIRE>("GUNFIRE");
  types.add<HoldClick>("HoldClick");
  types.add<buttondisabler>("buttondisabler");
  types.add<cooldown_attack>("cooldown_attack");
  types.add<dash>("dash");
}

}  // namespace shabgard

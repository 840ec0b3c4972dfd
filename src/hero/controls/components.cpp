/*
 * Makes the hero's controls known to the engine by name: first the codes of the virtual buttons,
 * then the component types.
 */
#include "hero/controller/hero_controller.h"
#include "hero/controls/action_cooldowns.h"
#include "hero/controls/button_cooldown.h"
#include "hero/controls/control_panels.h"
#include "hero/controls/dash_buttons.h"
#include "hero/controls/fire_button.h"
#include "hero/controls/heat_button.h"
#include "platform/content/codes.h"
#include "platform/scene/registration.h"
#include "platform/ui/image.h"

namespace shabgard {

// The codes are plain strings that have to match, letter for letter, the ones the hero's code asks
// for, such as "WEP_R_T" in `switchWeapons`. A button added there needs its code here before
// content may press it. The component names likewise repeat the class names exactly.
void addHeroControlComponents(ComponentTypes& types) {
  // The virtual buttons that the hero reads, which content may press.
  registerCodes("button",
                {"Crouch", "Fire",        "Fire2SPower", "Fire2k",      "FireBIG", "FireFL",   "FireFL_OUT",
                 "FireGN", "FireMINIGUN", "FirePis",     "FirePistest", "Fire_T",  "Firetest", "Jump",
                 "Jump2",  "MINE",        "SHOOT",       "WEP_F",       "WEP_FL",  "WEP_GN",   "WEP_MN",
                 "WEP_P",  "WEP_R",       "WEP_R_T",     "WEP_S",       "WEP_S_T"});
  types.add<playerlinktocanvas>("playerlinktocanvas");
  types.add<GUNFIRE>("GUNFIRE");
  types.add<HoldClick>("HoldClick");
  types.add<buttondisabler>("buttondisabler");
  types.add<cooldown_attack>("cooldown_attack");
  types.add<dash>("dash");
}

}  // namespace shabgard

/*
 * Registers the component types of the appearance subsystem in the table it is given, each under a
 * text name. addAllComponents() calls it after the platform's own types are in.
 */
#include "appearance/armour/armour_screen.h"
#include "appearance/armour/weight_panel.h"
#include "appearance/face/face_shop.h"
#include "appearance/look/color_button.h"
#include "appearance/look/look_applier.h"
#include "appearance/profile/hero_choice.h"
#include "appearance/profile/showcase.h"
#include "appearance/profile/titles_and_banners.h"
#include "appearance/tab_bar.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound.h"
#include "platform/scene/registration.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace shabgard {

void addAppearanceComponents(ComponentTypes& types) {
  // Each name repeats its class's spelling, capitals included. The string is separate from the
  // class, so renaming one does not rename the other. A component class that has no line here is
  // not added by this list.
  types.add<custom_head>("custom_head");
  types.add<color_custom>("color_custom");
  types.add<Armor_Vazn>("Armor_Vazn");
  types.add<CH_CUSTOM_ARMOR_SET>("CH_CUSTOM_ARMOR_SET");
  types.add<CH_CUSTOM_SET>("CH_CUSTOM_SET");
  types.add<CH_CUSTOM>("CH_CUSTOM");
  types.add<nickname>("nickname");
  types.add<banner>("banner");
  types.add<Bannershower>("Bannershower");
  types.add<size_change>("size_change");
  types.add<skinshow>("skinshow");
  types.add<skinpicshow>("skinpicshow");
  types.add<OnClick>("OnClick");
  types.add<CHSelect>("CHSelect");
  types.add<questmanskinshow>("questmanskinshow");
  types.add<questmanplshow>("questmanplshow");
}

}  // namespace shabgard

/*
 * Registers the armoury's component classes with the scene system, each under a text name.
 */
#include "armoury/forge/forge.h"
#include "armoury/loadout/cover_filter.h"
#include "armoury/loadout/loadout_screen.h"
#include "armoury/loadout/weapon_preview.h"
#include "armoury/older_set/gun_select.h"
#include "armoury/older_set/gun_shop.h"
#include "armoury/older_set/melee_cards.h"
#include "armoury/older_set/secondary_card.h"
#include "armoury/upgrades/upgrade_panel.h"
#include "platform/audio/sound.h"
#include "platform/scene/registration.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace shabgard {

// The language does not tie the text to the class: renaming a class leaves its text as it was, and
// a misspelt text still compiles. Code that knows a component by its name alone depends on this
// text, so the two are changed with care.
void addArmouryComponents(ComponentTypes& types) {
  types.add<build_system>("build_system");
  types.add<CoverFilter>("CoverFilter");
  types.add<gunsmithbuy>("gunsmithbuy");
  types.add<gunsmithitem>("gunsmithitem");
  types.add<weapon2_power_shower>("weapon2_power_shower");
  types.add<weapon_power_shower>("weapon_power_shower");
  types.add<Weapon_Custom>("Weapon_Custom");
  types.add<Weapon_Skill_Shower>("Weapon_Skill_Shower");
  types.add<weapon_upgrade>("weapon_upgrade");
  types.add<weaponshoweronstore>("weaponshoweronstore");
}

}  // namespace shabgard

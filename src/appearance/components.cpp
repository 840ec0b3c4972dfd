#include "appearance/look/color_button.h"
#include "appearance/look/look_applier.h"
#include "platform/scene/registration.h"

namespace shabgard {

void addAppearanceComponents(ComponentTypes& types) {
  types.add<custom_head>("custom_head");
  types.add<color_custom>("color_custom");
}

}  // namespace shabgard

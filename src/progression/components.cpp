#include "platform/scene/registration.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/level/experience.h"

namespace shabgard {

void addProgressionComponents(ComponentTypes& types) {
  types.add<levelsystem>("levelsystem");
  types.add<levelshow>("levelshow");
}

}  // namespace shabgard

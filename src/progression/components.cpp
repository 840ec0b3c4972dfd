#include "platform/scene/registration.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/level/experience.h"

namespace shabgard {

void addCampComponents(ComponentTypes& types);

void addProgressionComponents(ComponentTypes& types) {
  addCampComponents(types);
  types.add<levelsystem>("levelsystem");
  types.add<levelshow>("levelshow");
}

}  // namespace shabgard

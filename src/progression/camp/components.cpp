#include "platform/scene/registration.h"
#include "platform/ui/text.h"
#include "progression/camp/materials.h"

namespace shabgard {

void addCampComponents(ComponentTypes& types) {
  types.add<BaseMaterials>("BaseMaterials");
  types.add<materialshower>("materialshower");
  types.add<MaterialManager>("MaterialManager");
}

}  // namespace shabgard

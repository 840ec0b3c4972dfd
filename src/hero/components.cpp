#include "platform/scene/registration.h"

namespace shabgard {

void addHeroVisualComponents(ComponentTypes& types);

void addHeroComponents(ComponentTypes& types) { addHeroVisualComponents(types); }

}  // namespace shabgard

#include "platform/scene/registration.h"

namespace shabgard {

void addHeroComponents([[maybe_unused]] ComponentTypes& types) {}

}  // namespace shabgard

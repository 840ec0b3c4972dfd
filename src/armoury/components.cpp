#include "platform/scene/registration.h"

namespace shabgard {

void addArmouryComponents([[maybe_unused]] ComponentTypes& types) {}

}  // namespace shabgard

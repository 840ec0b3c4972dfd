#include "platform/scene/registration.h"

namespace shabgard {

void addWorldComponents([[maybe_unused]] ComponentTypes& types) {}

}  // namespace shabgard

#include "platform/scene/registration.h"

namespace shabgard {

void addProgressionComponents([[maybe_unused]] ComponentTypes& types) {}

}  // namespace shabgard

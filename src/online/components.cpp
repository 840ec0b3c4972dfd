#include "platform/scene/registration.h"

namespace shabgard {

void addOnlineComponents([[maybe_unused]] ComponentTypes& types) {}

}  // namespace shabgard

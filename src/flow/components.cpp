#include "platform/scene/registration.h"

namespace shabgard {

void addFlowComponents([[maybe_unused]] ComponentTypes& types) {}

}  // namespace shabgard

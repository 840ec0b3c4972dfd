#include "platform/scene/registration.h"

namespace shabgard {

void addRewardsComponents([[maybe_unused]] ComponentTypes& types) {}

}  // namespace shabgard

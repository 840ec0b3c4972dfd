#include "platform/scene/registration.h"

namespace shabgard {

void addAppearanceComponents([[maybe_unused]] ComponentTypes& types) {}

}  // namespace shabgard

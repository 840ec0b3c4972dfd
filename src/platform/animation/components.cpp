/*
 * Registers `Animator` as a component type that starts late.
 */
#include "platform/animation/animator.h"
#include "platform/scene/registration.h"

namespace shabgard {

void addAnimationComponents(ComponentTypes& types) { types.add<Animator>("Animator").startsLate(); }

}  // namespace shabgard

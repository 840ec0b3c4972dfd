/*
 * Keeps a body registered with the current physics while it is enabled.
 */
#include "platform/physics/body.h"

#include "platform/physics/simulation/physics.h"

namespace shabgard {

void Body::enable() { Physics::current().add(*this); }
void Body::disable() { Physics::current().remove(*this); }

}  // namespace shabgard

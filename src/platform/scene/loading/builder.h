#pragma once

#include <memory>

#include "platform/scene/loading/binder.h"

namespace shabgard {

struct Blueprint;

/// Makes the objects and components of a blueprint, reads their fields and binds their references. The
/// tree is not yet in the world, so nothing has woken.
std::unique_ptr<Object> build(const Blueprint& blueprint, Outsiders outsiders = Outsiders::Refused);

}  // namespace shabgard

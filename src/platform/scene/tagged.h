#pragma once

#include "platform/scene/component.h"

namespace shabgard {

/// The `T` on the first active object with that tag, or none.
template <class T>
T* tagged(std::string_view tag) {
  const Object* object = findByTag(tag);
  return object ? object->get<T>() : nullptr;
}

}  // namespace shabgard

#pragma once

#include <memory>

#include "platform/scene/object.h"

namespace shabgard {

/// Makes deep copies of trees of objects: first the objects and blank components, then the exposed
/// fields, so that every reference within the tree finds its counterpart.
class Copier {
 public:
  /// The copy is not yet in the world.
  static std::unique_ptr<Object> copy(Object& original);

 private:
  static std::unique_ptr<Object> copyStructure(Object& original);
  static void copyFields(Object& original);
  static void forgetCopies(Object& original);
};

}  // namespace shabgard

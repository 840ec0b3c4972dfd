#pragma once

#include <memory>

#include "platform/content/node.h"
#include "platform/core/service.h"
#include "platform/core/string_map.h"
#include "platform/scene/object.h"

namespace shabgard {

/// The built trees that templates are copied from. They lie outside the world and never wake. Each is
/// built when a scene first names it, so that spawning reads no file.
class Prototypes : public Service<Prototypes> {
 public:
  /// None while that very template is being built: one may name itself.
  Object* prepare(const Node& name);
  std::vector<const Object*> all() const;

 private:
  StringMap<std::unique_ptr<Object>> built_;
};

}  // namespace shabgard

#pragma once

#include <memory>
#include <string_view>

#include "platform/content/node.h"

namespace shabgard {

struct ControllerData;

/// An animation controller: layers of states that play clips. It is read once, never changes, and is shared
/// by every animator that uses it. Content names a file of `content/animations/` or writes one in place.
class AnimationController {
 public:
  static AnimationController fromContent(const Node& nameOrFile);
  /// Empty if there is no such file.
  static AnimationController named(std::string_view name);

  std::string_view name() const;
  const ControllerData* data() const { return data_.get(); }

 private:
  std::shared_ptr<const ControllerData> data_;
};

}  // namespace shabgard

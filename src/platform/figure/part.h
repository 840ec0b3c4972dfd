#pragma once

#include <string>
#include <string_view>

#include "platform/render/picture.h"

namespace shabgard {

/// Something to wear: a sheet of `content/art/` with one symbol for each piece of the body that it covers.
/// An empty part covers nothing.
class Part {
 public:
  static Part fromContent(const Node& name);

  explicit operator bool() const { return !sheet_.empty(); }
  const std::string& name() const { return sheet_; }
  /// Empty where the part has no such piece.
  Picture piece(std::string_view symbol) const;

 private:
  std::string sheet_;
};

}  // namespace shabgard

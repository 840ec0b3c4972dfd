#pragma once

#include <string>
#include <string_view>

#include "platform/content/node.h"

namespace shabgard {

/// A field that is set while it holds "t" and cleared while it holds "f". It is used like a bool, but
/// content and the driver see the string, and any other string is kept and is neither set nor cleared.
class Flag {
 public:
  Flag(bool set = false) : text_(set ? "t" : "f") {}
  Flag(const char* text) : text_(text) {}

  static Flag fromContent(const Node& node) {
    if (node.text() == "true" || node.text() == "false") node.fail("a flag is written t or f");
    return node.text().c_str();
  }

  explicit operator bool() const { return text_.size() == 1 && text_[0] == 't'; }
  bool cleared() const { return text_.size() == 1 && text_[0] == 'f'; }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace shabgard

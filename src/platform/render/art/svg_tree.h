#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/content/node.h"

namespace shabgard {

/// A fault in an art file. The message begins with the file and the line.
struct SvgError : ContentError {
  SvgError(std::string_view file, int line, std::string_view message);
};

/// One element of an SVG file. Text and comments are dropped.
struct SvgElement {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<SvgElement> children;
  int line = 1;

  /// Empty when the attribute is absent.
  std::string_view attribute(std::string_view key) const;
};

/// Parses the plain XML that our art is written in; `file` is for the error message.
SvgElement parseSvg(std::string_view text, std::string_view file);

}  // namespace shabgard

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/text/shaping.h"

namespace shabgard {

/// From one baseline to the next, in ems.
inline constexpr float kLineSpacing = 1.5f;
/// The room that one line needs, in ems.
inline constexpr float kLineHeight = 1.2f;

/// A text and the box that it must fit. A side of 0 sets no limit.
struct TextRequest {
  std::string text;
  float size = 0;
  float width = 0;
  float height = 0;
  bool bold = false;
  bool wrap = true;

  bool operator==(const TextRequest&) const = default;
};

/// A text broken into lines, at the largest size up to the requested one at which it fits its box.
struct TextLayout {
  std::vector<ShapedLine> lines;
  float size = 0;
  float width = 0;
  float height = 0;
};

/// Recent layouts are remembered, so counters and damage numbers are shaped once.
std::shared_ptr<const TextLayout> layOutText(const TextRequest& request);

}  // namespace shabgard

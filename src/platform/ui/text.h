#pragma once

#include <array>
#include <memory>

#include "platform/core/color.h"
#include "platform/ui/rect.h"

namespace shabgard {

struct TextLayout;

enum class Align { Left, Center, Right };
constexpr std::array<std::string_view, 3> enumNames(Align) { return {"left", "center", "right"}; }

/// A text in its object's box. It wraps at blanks and shrinks until it fits, so it never clips.
class Text : public Component {
 public:
  std::string text;
  float size = 36;
  Color color = Color::hex(0xf6efe0);
  Align align = Align::Center;
  bool top = false;  ///< Starts at the top of the box, in place of its middle.
  bool bold = false;
  bool wrap = true;
  float outline = 0;  ///< Its thickness.
  float shadow = 0;   ///< How far below the letters a copy in the outline's colour lies.
  Color outlineColor = Color::hex(0x14101f);
  Insets padding;
  bool caret = false;  ///< Set by a text field that has the focus.

  void setText(std::string_view value) { text = value; }
  void setText(int value) { text = std::to_string(value); }
  void setText(float value);

  std::shared_ptr<const TextLayout> layOut(Vec2 box) const;
  Vec2 naturalSize(Vec2 room) const;

  EXPOSE(text, size, color, align, top, bold, wrap, outline, shadow, outlineColor, padding)
};

}  // namespace shabgard

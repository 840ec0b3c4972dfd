#pragma once

#include <span>

#include "platform/core/color.h"
#include "platform/scene/component.h"
#include "platform/store/key.h"

namespace shabgard {

inline constexpr Color kChosenColor = Color::bytes(0, 124, 255);

/// One choice of a setting: its stored code, and its button's place in a list.
struct Option {
  std::string_view code;
  int button;
  Color whenChosen = kChosenColor;
};

/// Colours the button of the option that `key` holds and whitens the others. When it holds none of them,
/// nothing changes and the result is false.
bool highlight(const StringKey& key, std::span<const Option> options, const List<Ref<Object>>& buttons);

/// Gives an object's image that colour.
void tint(const Ref<Object>& control, Color color);

/// Marks a button as chosen while a preference holds its code, for choices that `settingpanel` does not draw.
class ChosenWhile : public Component {
 public:
  StringKey key;
  List<std::string> codes;  ///< Any of these; "" stands for a key never written.
  Ref<Object> details;      ///< Further options, shown only while it is chosen.

  void lateUpdate() override;

  EXPOSE(key, codes, details)
};

}  // namespace shabgard

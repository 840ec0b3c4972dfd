/*
 * Shows stored choices by tinting button images: highlight() draws a whole group when called,
 * ChosenWhile a single button in every frame. Both use tint(), which passes over a missing object
 * or one without an image.
 */
#include "flow/settings/highlight.h"

#include <algorithm>

#include "platform/store/preferences.h"
#include "platform/ui/image.h"

namespace shabgard {

bool highlight(const StringKey& key, std::span<const Option> options, const List<Ref<Object>>& buttons) {
  const std::string stored = prefs().get(key);
  if (std::ranges::find(options, stored, &Option::code) == options.end()) return false;
  for (const Option& option : options) {
    // `button` indexes the whole list, so several groups can share one.
    tint(buttons[option.button], option.code == stored ? option.whenChosen : Color{});
  }
  return true;
}

void tint(const Ref<Object>& control, Color color) {
  if (!control) return;
  if (auto* image = control->get<Image>()) image->color = color;
}

void ChosenWhile::lateUpdate() {
  const bool chosen = std::ranges::find(codes, prefs().get(key)) != codes.end();
  tint(object(), chosen ? kChosenColor : Color{});
  details->setActive(chosen);
}

}  // namespace shabgard

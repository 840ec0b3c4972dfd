/*
 * Collects the four groups of tagged controls afresh in every frame and gives them the tint of the
 * stored style. A code without a style leaves their colours alone.
 */
#include "flow/settings/hud_options.h"

#include "flow/settings/highlight.h"

namespace shabgard {

namespace {

struct HudStyle {
  std::string_view code;
  Color tint;
};

// "M" leaves 100 of 255 parts of opacity, "SM" 25, about a tenth.
constexpr HudStyle kStyles[] = {
    {"S", Color{}}, {"M", Color::bytes(255, 255, 255, 100)}, {"SM", Color::bytes(0, 0, 0, 25)}};

void restyle(List<Ref<Object>>& controls, std::string_view tag) {
  const std::vector<Object*> found = allByTag(tag);
  controls.assign(found.begin(), found.end());
  for (const HudStyle& style : kStyles) {
    if (!prefs().is(keys::hudStyle, style.code)) continue;
    for (const Ref<Object>& control : controls) tint(control, style.tint);
  }
}

}  // namespace

void mimimalhud::update() {
  restyle(minimalui, "uibtn");
  restyle(minimaluis, "joystick");
  restyle(minimaluiss, "shieldUI");
  restyle(minimaluisss, "jump");
}

}  // namespace shabgard

#pragma once

#include "platform/content/codes.h"
#include "platform/scene/component.h"
#include "platform/store/key.h"

namespace shabgard {

/// The settings screen. Each button stores its code; then the chosen button of every group turns blue and
/// the others white. A code that no button stands for leaves its group as it was.
class settingpanel : public Component {
 public:
  Flag menusetting;  ///< The menu's screen, which also has the difficulty row.
  // The buttons; `settings_panel.cpp` tells what stands where in each list.
  List<Ref<Object>> graphicbtn, aimbtn, musicbtn, dmgbtn, difibtn, voicebtn;
  Ref<Object> aimpanel;  ///< The level's aim manager, which takes up a new aim speed at once.

  void start() override;

  void graphSetting(const Code<"graphics">& code);
  void difiSetting(const Code<"difficulty">& code);
  /// The aim speed.
  void aimSetting(std::string_view code);
  /// The aim mode.
  void aimSetting_SYSTEM(std::string_view code);
  /// Whether the aim stick turns the hero.
  void aimSetting_SYSTEM_flip(std::string_view code);
  /// The side of the second aim stick.
  void aimSetting_SYSTEM_axis(std::string_view code);
  /// Damage numbers.
  void dmgSetting(std::string_view code);
  void Reload_auto(std::string_view code);
  void musicSetting(std::string_view code);
  void voiceSetting(std::string_view code);
  /// Redraws the highlights.
  void check();

  EXPOSE(menusetting, graphicbtn, aimbtn, musicbtn, dmgbtn, difibtn, voicebtn, aimpanel, graphSetting,
         difiSetting, aimSetting, aimSetting_SYSTEM, aimSetting_SYSTEM_flip, aimSetting_SYSTEM_axis,
         dmgSetting, Reload_auto, musicSetting, voiceSetting, check)

 private:
  void store(const StringKey& key, std::string_view code);
};

}  // namespace shabgard

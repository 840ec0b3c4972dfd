/*
 * Stores what a button chose and redraws all groups from the preferences. Each setter goes through
 * store(), which writes first and then calls check(), and check() compares the stored codes with
 * the option tables below. The tables tie a code to a place in a button list, so a button moved in
 * a list needs its number changed here.
 */
#include "flow/settings/settings_panel.h"

#include "flow/settings/highlight.h"
#include "hero/aim/aim.h"
#include "keys/codes.h"

namespace shabgard {

namespace {

// Serves two groups, the graphics levels and the aim speeds.
constexpr Option kLevels[] = {{"-", 0}, {"--", 1}, {"---", 2}, {"x", 3}};
constexpr Option kOnOff[] = {{"T", 0}, {"F", 1}};
constexpr Option kDifficulties[] = {{codes::kEasy, 0},
                                    {codes::kNormal, 1},
                                    {codes::kHard, 2},
                                    {codes::kVeryHard, 3},
                                    {codes::kExtreme, 4, Color::bytes(255, 20, 0)}};

// `aimbtn` holds the four aim speeds first, and then these.
constexpr Option kAimModes[] = {{"f", 4}, {"onejoy", 5}, {"joy", 12}};
constexpr Option kReloading[] = {{"t", 10}, {"f", 11}};
constexpr Option kStickSides[] = {{"r", 13}, {"l", 14}};
// These two places in `aimbtn` hold rows that are shown or hidden by the aim mode, not buttons to
// colour.
constexpr int kAimButtonsRow = 8;
constexpr int kSecondStickRow = 15;

}  // namespace

void settingpanel::start() {
  check();
  // Needs `menusetting` to be expressly cleared: a flag that is neither set nor cleared skips
  // this, and the difficulty row as well.
  if (auto* aim = find<Aim_Manager>(); aim && menusetting.cleared()) aimpanel = aim->object();
}

void settingpanel::check() {
  highlight(keys::graphics, kLevels, graphicbtn);
  highlight(keys::autoReload, kReloading, aimbtn);
  // With an unknown mode both rows stay as they are. Otherwise "f" shows the first, "joy" the
  // second, and "onejoy" neither.
  if (highlight(keys::aimMode, kAimModes, aimbtn)) {
    aimbtn[kAimButtonsRow]->setActive(prefs().is(keys::aimMode, "f"));
    aimbtn[kSecondStickRow]->setActive(prefs().is(keys::aimMode, "joy"));
  }
  highlight(keys::aimStickSide, kStickSides, aimbtn);
  if (highlight(keys::aimSpeed, kLevels, aimbtn)) {
    // Runs at every check while the stored speed is a known one, so a change of the music setting
    // also gets here.
    if (auto* aim = aimpanel->get<Aim_Manager>()) aim->OnStart();
  }
  highlight(keys::damageNumbers, kOnOff, dmgbtn);
  highlight(keys::music, kOnOff, musicbtn);
  highlight(keys::voices, kOnOff, voicebtn);
  if (menusetting) highlight(keys::difficulty, kDifficulties, difibtn);
}

void settingpanel::store(const StringKey& key, std::string_view code) {
  prefs().set(key, code);
  check();
}

void settingpanel::graphSetting(const Code<"graphics">& code) { store(keys::graphics, code); }
void settingpanel::difiSetting(const Code<"difficulty">& code) { store(keys::difficulty, code); }
void settingpanel::aimSetting(std::string_view code) { store(keys::aimSpeed, code); }
void settingpanel::aimSetting_SYSTEM(std::string_view code) { store(keys::aimMode, code); }
// check() has no group for this key, so the choice is stored but not drawn here.
void settingpanel::aimSetting_SYSTEM_flip(std::string_view code) { store(keys::aimTurnsHero, code); }
void settingpanel::aimSetting_SYSTEM_axis(std::string_view code) { store(keys::aimStickSide, code); }
void settingpanel::dmgSetting(std::string_view code) { store(keys::damageNumbers, code); }
void settingpanel::Reload_auto(std::string_view code) { store(keys::autoReload, code); }
void settingpanel::musicSetting(std::string_view code) { store(keys::music, code); }
void settingpanel::voiceSetting(std::string_view code) { store(keys::voices, code); }

}  // namespace shabgard

/*
 * Taps the settings screen as a player does and checks the stored codes, the lit buttons and the
 * effect on objects in a level. Codes go through the preferences: a tap writes one, and the
 * objects with the matching tags or components follow it. The particle test skips the screen and
 * stores the code itself.
 */
#include "flow/settings/highlight.h"
#include "keys/codes.h"
#include "platform/core/strings.h"
#include "platform/render/particles.h"
#include "platform/ui/image.h"
#include "support/game_test.h"

namespace shabgard {

namespace {

using SettingsTest = GameTest;

/// The names of a settings row's buttons that are not white.
std::string litIn(std::string_view row) {
  // The names are joined without a gap, so a comparison with one button's name fails both when no
  // button is lit and when two are.
  std::string names;
  for (const auto& button : findByName("SettingsScreen")->descendant(row)->children()) {
    const Image* image = button->get<Image>();
    if (image && image->color != Color{}) names += button->name();
  }
  return names;
}

TEST_F(SettingsTest, AButtonStoresItsCodeAndAloneIsLit) {
  // The cases run in order on one open screen, so each row is tapped under the aim mode that an
  // earlier case chose.
  const struct {
    const char* tab;
    const char* row;
    const char* button;
    StringKey key;
    const char* code;
  } cases[] = {
      {"PlayTab", "Hardness", "Extreme", keys::difficulty, "X"},
      {"PlayTab", "Hardness", "Easy", keys::difficulty, "ez"},
      {"PlayTab", "AimMode", "Buttons", keys::aimMode, "f"},
      {"PlayTab", "AimSpeed", "Slow", keys::aimSpeed, "---"},
      {"PlayTab", "AimMode", "TwoSticks", keys::aimMode, "joy"},
      {"PlayTab", "StickSide", "Left", keys::aimStickSide, "l"},
      {"PlayTab", "AimMode", "FreeStick", keys::aimMode, "t"},
      {"PlayTab", "Turning", "Enabled", keys::aimTurnsHero, "t"},
      {"PlayTab", "Reloading", "Disabled", keys::autoReload, "f"},
      {"LookTab", "Graphics", "Top", keys::graphics, "x"},
      {"LookTab", "HudStyle", "SuperMinimal", keys::hudStyle, "SM"},
      {"LookTab", "Damage", "Disabled", keys::damageNumbers, "F"},
      {"LookTab", "Music", "Disabled", keys::music, "F"},
      {"LookTab", "Voices", "Disabled", keys::voices, "F"},
  };
  play("scene menu\ntap OpenSettings");
  for (const auto& [tab, row, button, key, code] : cases) {
    // The row is part of the path because names such as Disabled occur in several rows.
    play(concat("tap ", tab, "\ntap ", row, "/", button, "\nwait 0.1"));
    EXPECT_EQ(prefs().get(key), code) << row;
    EXPECT_EQ(litIn(row), button) << row;
  }
}

TEST_F(SettingsTest, GraphicsAndHudStyleActInTheLevelAtOnce) {
  play("scene empty");
  const Object& dust = place("{tag: particle}");
  const Object& lamp = place("{tag: light}");
  const Object& control = place("{tag: jump, Image: {color: '#ff0000'}}");
  place("{use: flow/level-ui}");
  frames(2);
  // Still red before a style is chosen, which shows that the white below comes from the tap on
  // Minimal.
  EXPECT_EQ(control.get<Image>()->color, Color::hex(0xff0000));

  // Medium hides the particles and keeps the light, Low hides the light too, and High brings both
  // back. Minimal replaces the control's own red with white at an alpha of 100 out of 255.
  play("tap PauseButton\ntap OpenSettings\ntap LookTab\ntap Graphics/Medium\ntap Minimal");
  EXPECT_FALSE(dust.active());
  EXPECT_TRUE(lamp.active());
  EXPECT_EQ(control.get<Image>()->color, Color::bytes(255, 255, 255, 100));
  play("tap Graphics/Low");
  EXPECT_FALSE(lamp.active());
  play("tap Graphics/High");
  EXPECT_TRUE(dust.active() && lamp.active());
}

TEST_F(SettingsTest, OnlyTopGraphicsEnrichesParticles) {
  for (const auto& [code, rate] : {std::pair{codes::kFullGraphics, 5}, {codes::kTopGraphics, 40}}) {
    // Stored before the object is placed, so that it starts under this code. Full graphics keep
    // its own rate of 5, and top graphics take the ratecount of 40.
    prefs().set(keys::graphics, code);
    const Object& snow = place(
        "{Particles: {pictures: [effects/shapes/dot], rate: 5}, partice_max: {rate: true, maxcount: 90, "
        "ratecount: 40}}");
    frames(1);
    EXPECT_EQ(snow.get<Particles>()->rate, rate);
  }
}

}  // namespace

}  // namespace shabgard

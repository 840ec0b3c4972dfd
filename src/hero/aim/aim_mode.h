#pragma once

#include "keys/flow.h"
#include "platform/store/preferences.h"

namespace shabgard {

/// What the player aims with.
enum class AimMode { FreeStick, Buttons, SideStick, MoveStick, None };

inline AimMode aimMode() {
  if (prefs().is(keys::aimMode, "onejoy")) return AimMode::MoveStick;
  if (prefs().is(keys::aimMode, "t")) return AimMode::FreeStick;
  if (prefs().is(keys::aimMode, "f")) return AimMode::Buttons;
  if (prefs().is(keys::aimMode, "joy")) return AimMode::SideStick;
  return AimMode::None;
}

/// Whether the aim stick, and not his own movement, decides which way the hero faces.
inline bool aimStickTurnsHero() {
  return aimMode() == AimMode::FreeStick && prefs().isSet(keys::aimTurnsHero);
}

/// With a stick of its own to aim by, recoil scatters the shots in place of lifting the aim.
inline bool barrelsJitter() { return aimMode() == AimMode::FreeStick || aimMode() == AimMode::SideStick; }

}  // namespace shabgard

/*
 * Turns the hero's upper body to aim, by a stick or by buttons. Each frame `update` picks the
 * stick for the current mode and `follow` sets the body's angle outright from its tilt. Buttons
 * and recoil work in steps instead, through `turn`, and keep their own count in `a`, which the
 * sticks do not touch. `AIM_SYSTEM` shows the controls that belong to the mode.
 */
#include "hero/aim/aim.h"

#include "hero/aim/aim_mode.h"
#include "hero/aim/stick_angle.h"
#include "keys/tags.h"
#include "platform/scene/tagged.h"
#include "platform/ui/joystick.h"
#include "platform/ui/rect.h"

namespace shabgard {
namespace {

struct AimSpeed {
  std::string_view setting;
  float degrees;
};
constexpr AimSpeed kAimSpeeds[] = {{"x", 1.22f}, {"-", 1.06f}, {"--", 0.96f}, {"---", 0.76f}};

// Each is tested before a step, so the aim may pass it by one.
constexpr float kHighestAngle = -47, kLowestAngle = -120, kHighestRecoilAngle = -55;

constexpr float kTurningTilt = 0.3f;

// Where the sticks stand, in canvas units from their anchors.
constexpr Vec2 kFreeStickHome{1593, 619};
constexpr Vec2 kFreeStickLimit{2000, 1000};
constexpr Vec2 kSideStickRight{-327, 79}, kSideStickLeft{-1593, 79};

/// A stick that the settings have hidden can be found only once they show it.
Joystick& located(Ref<Joystick>& stick, std::string_view tag) {
  if (!stick) stick = tagged<Joystick>(tag);
  return *stick;
}

/// The stick's holder is as wide as a 16:9 screen; on a wider one it keeps to the edge where the thumb is.
void placeSideStick(Object& stick, Vec2 at, Anchor edge) {
  stick.setLocalPosition(at);
  if (Rect* holder = stick.parent() ? stick.parent()->get<Rect>() : nullptr) holder->anchor = edge;
}

}  // namespace

void Aim_Manager::OnStart() {
  for (const AimSpeed& speed : kAimSpeeds) {
    // A setting that matches no row leaves `aimspeed` as the scene set it.
    if (prefs().is(keys::aimSpeed, speed.setting)) aimspeed = speed.degrees;
  }
}

void Aim_Manager::update() {
  body();
  if (!Player1) Player1 = findByTag(tags::kHero);
  // Aiming pauses while the object found earlier does not carry the hero's tag.
  if (!Player1->hasTag(tags::kHero)) return;

  switch (aimMode()) {
    case AimMode::FreeStick: return aimWithFreeStick();
    case AimMode::SideStick: return aimWithSideStick();
    case AimMode::MoveStick: return follow(located(joystickaim3, tags::kMoveStick));
    case AimMode::Buttons:
    case AimMode::None: return;
  }
}

void Aim_Manager::aimWithFreeStick() {
  const Joystick& stick = located(joystickaim1, "joystick_aim1");
  const Vec2 at = stick.object().localPosition();
  // The bounds themselves are out of reach: a stick at x = 2000 is sent home, one at 1999 may stay
  // if its height fits.
  const bool inReach = at.x > 0 && at.y > 0 && at.x < kFreeStickLimit.x && at.y < kFreeStickLimit.y;
  if (!inReach) stick.object().setLocalPosition(kFreeStickHome);

  // Tilts under 0.3 either way keep the hero's facing, so a nearly upright stick does not flip him
  // back and forth.
  if (aimStickTurnsHero() && std::abs(stick.horizontal()) >= kTurningTilt) {
    Player1->setScale({stick.horizontal() > 0 ? 1.f : -1.f, 1});
  }
  follow(stick);
}

void Aim_Manager::aimWithSideStick() {
  const Joystick& stick = located(joystickaim2, "joystick_aim2");
  // If the setting is neither "r" nor "l", the stick stays where it is.
  if (prefs().is(keys::aimStickSide, "r")) placeSideStick(stick.object(), kSideStickRight, Anchor::Right);
  if (prefs().is(keys::aimStickSide, "l")) placeSideStick(stick.object(), kSideStickLeft, Anchor::Left);
  follow(stick);
}

void Aim_Manager::follow(const Joystick& stick) {
  joy = stick.vertical();
  if (!stick.aim) return;
  // Without an angle for this tilt, the body keeps the last one.
  if (const std::optional<float> angle = stickAngle(joy)) body().setLocalAngle(*angle);
}

void Aim_Manager::RESET() {
  a = kRestAngle;
  body().setLocalAngle(kRestAngle);
}

void Aim_Manager::ROT_CHANGEU() {
  // At -47.5 a step of 1.22 still goes through and ends at -46.28; the next is refused.
  if (a < kHighestAngle) turn(aimspeed);
}

void Aim_Manager::ROT_CHANGED() {
  if (a > kLowestAngle) turn(-aimspeed);
}

void Aim_Manager::kick(float degrees) {
  // Recoil stops at a lower angle than the buttons do: at -54 a shot no longer lifts the aim,
  // though the button still can.
  if (aimMode() == AimMode::Buttons && a < kHighestRecoilAngle) turn(degrees);
}

void Aim_Manager::turn(float degrees) {
  // The count and the body move by the same step, but each from its own value, so a difference
  // between them stays. `RESET` brings both to the rest angle.
  a += degrees;
  body().setLocalAngle(body().localAngle() + degrees);
}

Object& Aim_Manager::body() {
  // The upper body is looked up by tag when none is held, so callers need not wait for `update` to
  // have found it.
  if (!Player) Player = findByTag(tags::kUpperBody);
  return *Player;
}

void kickAim(WeaponKind gun, float degrees) {
  auto* aim = find<Aim_Manager>();
  if (!aim) return;
  gun == WeaponKind::Pistol ? aim->ROTADDERPis(degrees) : aim->ROTADDER(degrees);
}

void AIM_SYSTEM::OnStart() {
  const AimMode mode = aimMode();
  if (mode == AimMode::None) return;
  // In `MoveStick` mode all three lists are hidden, as none of them belongs to it; with `None` the
  // scene's own state is left alone.
  for (const Ref<Object>& control : NEW) control->setActive(mode == AimMode::FreeStick);
  for (const Ref<Object>& control : OLD) control->setActive(mode == AimMode::Buttons);
  for (const Ref<Object>& control : Joy_Aim) control->setActive(mode == AimMode::SideStick);
}

}  // namespace shabgard

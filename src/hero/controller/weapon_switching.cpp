// What the hero holds in his hands and carries on his back.

#include "armoury/weapon_stats.h"
#include "hero/aim/aim_mode.h"
#include "hero/controller/hero_controller.h"
#include "hero/controls/control_panels.h"
#include "hero/melee/melee.h"
#include "hero/shield/shield.h"
#include "keys/armoury.h"
#include "keys/hero.h"
#include "platform/animation/animator.h"
#include "platform/core/entry_at.h"
#include "platform/input/input.h"
#include "platform/render/sprite.h"

namespace shabgard {
namespace {

constexpr float kStraightBarrel = 90;  ///< Degrees.

constexpr int kFirstMissionPistolAim = 2;
constexpr int kNoPistolAim = 10;

// The triggers of the three ways to hold a sword.
constexpr std::string_view kPair = "toidle0", kOneHand = "toidle1", kTwoHands = "toidle2";
/// The trigger of the stance that the hero takes with a sword drawn.
std::string_view stanceOf(const SwordStats& sword) {
  // A grip other than `Pair` and `TwoHands` gets the one-handed trigger. The stance is read here,
  // whereas the charge pose in `GUNFIRE` goes by `grip`, a separate field of the same stats.
  switch (sword.stance) {
    case Grip::Pair: return kPair;
    case Grip::TwoHands: return kTwoHands;
    default: return kOneHand;
  }
}

}  // namespace

// The checks are independent of one another. If two codes are pressed in one frame, both branches
// run and the later one here settles `gunnow` and the pose: "WEP_R" with "WEP_P" ends with the
// pistol.
void playermovement::switchWeapons() {
  if (input().pressed("WEP_R")) {
    endFury();
    drawMainGun();
    holdOnly(weapon_Rifle);
  }
  if (input().pressed("WEP_R_T")) drawMainGun();
  if (input().pressed("WEP_GN")) drawHordeWeapon(weapon_GN, "rifle_aim");
  if (input().pressed("WEP_FL")) drawHordeWeapon(weapon_FL, "flame_aim");
  if (input().pressed("WEP_MN")) drawHordeWeapon(weapon_MN, "minigun_aim");
  if (input().pressed("WEP_F")) drawFlashlight();
  if (input().pressed("WEP_S")) drawSword();
  if (input().pressed("WEP_S_T")) takeSwordPose(kTwoHands);
  if (input().pressed("WEP_P")) drawPistol();
}

void playermovement::drawMainGun() {
  prefs().set(keys::gunInHand, "r");
  takeAimingPose("r", "rifle_aim");
  straightenBarrel();
  weapon_Rifle->show();
}

void playermovement::drawHordeWeapon(const Ref<Object>& weapon, std::string_view pose) {
  // The horde weapons share the group "r" with the main gun but leave `keys::gunInHand` alone, so
  // that preference goes on naming the main gun or the pistol.
  takeAimingPose("r", pose);
  holdOnly(weapon);
}

void playermovement::drawFlashlight() {
  takeAimingPose("f", "flash_aim");
  weapon_Rifle->hide();
  flashlight->show();
}

void playermovement::drawSword() {
  const SwordStats* sword = swordStats(prefs().get(keys::sword));
  takeSwordPose(sword ? stanceOf(*sword) : "");
  PISBACKWP->show();
  // This has to follow `takeSwordPose`, which hides the off hand. A paired sword gets it back;
  // with another grip, or without stats, it stays hidden.
  showHands(sword && sword->stance == Grip::Pair, true);
  // An empty reference matches none of the weapons, so all of them are switched off.
  holdOnly({});
}

// The pistol does not go through `takeAimingPose`, which would hide it and write `kNoPistolAim`.
// The steps that both need are therefore repeated here, and a change to one usually concerns the
// other.
void playermovement::drawPistol() {
  endFury();
  straightenBarrel();
  prefs().set(keys::gunInHand, "p");
  gunnow = "p";
  setAimWeight(1);
  animator->setTrigger("pistol_aimtg");

  const int model = prefs().get(keys::pistol);
  // The first mission uses a fixed pose and does not consult the stats. Elsewhere, a model without
  // stats leaves both animation numbers as they were.
  if (firstmission) {
    animator->setInt("pistol_aim", kFirstMissionPistolAim);
  } else if (const GunStats* gun = pistolStats(model)) {
    animator->setInt("pistol_aim", gun->shot.aimPose);
    animator->setInt("reloadpiscounter", gun->shot.reloadPose);
  }
  // While `gunnow` is "p", `showHolsterAndStance` does not touch this object, so it stays hidden
  // until another weapon is drawn.
  PISBACKWP->hide();
  backweapon->setActive(static_cast<bool>(wep3availaible));
  showHands(model == kTwinPistols, false);
  holdOnly(weapon_Pistol);
}

/// For whatever he aims, the pistol aside.
void playermovement::takeAimingPose(std::string_view group, std::string_view pose) {
  gunnow = group;
  setAimWeight(1);
  animator->setInt("pistol_aim", kNoPistolAim);
  animator->setTrigger(pose);
  weapon_Pistol->hide();
  PISBACKWP->show();
  // `takeSwordPose` hides the weapon on his back, so coming back from a sword has to restore it,
  // provided that he carries one.
  backweapon->setActive(static_cast<bool>(wep3availaible));
  showHands(false, false);
}

/// An empty `pose` leaves his stance as it is.
void playermovement::takeSwordPose(std::string_view pose) {
  gunnow = "s";
  // Takes the weight off the aiming pose and hides rifle and pistol. The flashlight and the horde
  // weapons are left to the caller.
  GetChill();
  animator->setInt("pistol_aim", kNoPistolAim);
  if (!pose.empty()) animator->setTrigger(pose);
  backweapon->hide();
  showHands(false, true);
}

void playermovement::holdOnly(const Ref<Object>& weapon) {
  // One pass switches `weapon` on and the others off, so callers need not hide the previous weapon
  // first.
  for (const auto* each : {&weapon_Rifle, &weapon_Pistol, &flashlight, &weapon_GN, &weapon_FL, &weapon_MN}) {
    (*each)->setActive(*each == weapon);
  }
}

void playermovement::showHands(bool offHand, bool swordHand) {
  // Only the opacity changes and the objects stay active, which lets the shield methods hide and
  // restore the off hand alone.
  weapon1->color.a = offHand ? 1 : 0;
  weapon1_1->color.a = swordHand ? 1 : 0;
}

/// The fury sword's power does not outlast the sword's turn in his hand.
void playermovement::endFury() {
  auto* melee = object().get<playercombat>();
  if (melee && prefs().get(keys::sword) == kFurySword) melee->POWERLOSSSW6_wepchang();
}

void playermovement::straightenBarrel() {
  // In the other aim modes the barrel keeps its present angle.
  if (aimMode() == AimMode::FreeStick) barrelrifle[0]->setLocalAngle(kStraightBarrel);
}

void playermovement::showHolsterAndStance() {
  // At a horizontal scale of -1 the object is hidden, at +1 it is shown. This overrides the plain
  // `show` of the drawing methods.
  if (gunnow != "p") PISBACKWP->setActive(object().scale().x > 0);  // It hangs on his right side.
  if (runmission || !basecanvas) return;

  const std::string& panel = basecanvas->basecanv;
  // `basecanv` is the group on the HUD, not the one in his hands, which is `gunnow`. The
  // flashlight counts with the sword: "f" gives `gunbase` false and `swordbase` true. An unknown
  // group leaves both as they are.
  const bool gunPanel = panel == "r" || panel == "p";
  if (!gunPanel && panel != "s" && panel != "f") return;
  animator->setBool("gunbase", gunPanel);
  animator->setBool("swordbase", !gunPanel);
}

void playermovement::SWORDIDLE() {
  takeSwordPose("");
  PISBACKWP->show();
  showHands(true, true);
  flashlight->hide();
}

void playermovement::GetChill() {
  setAimWeight(0);
  weapon_Rifle->hide();
  weapon_Pistol->hide();
}

void playermovement::GetUnChill() {
  setAimWeight(1);
  weapon_Rifle->show();
  weapon_Pistol->hide();
}

void playermovement::WEP3ACTIVATOR(Flag carried) {
  // Remembered as well as shown, because `takeAimingPose` and `drawPistol` consult it whenever
  // they bring the back weapon out again.
  wep3availaible = carried;
  backweapon->setActive(static_cast<bool>(carried));
}

void playermovement::shieldwepoff() { weapon1->color.a = 0; }

/// Gives his off hand back what it held before the shield.
void playermovement::shieldwepon() {
  // Two cases give the off hand something to hold: a paired sword while the sword panel is up, and
  // twin pistols in hand. Otherwise nothing is written, and the opacity stays at the 0 that
  // `shieldwepoff` set.
  const bool swordPanel = basecanvas && basecanvas->basecanv == "s";
  const SwordStats* sword = swordStats(prefs().get(keys::sword));
  if (swordPanel && sword && sword->stance == Grip::Pair) weapon1->color.a = 1;
  if (gunnow == "p" && prefs().get(keys::pistol) == kTwinPistols) weapon1->color.a = 1;
}

void playermovement::ShieldFturnon() {
  ShieldF->show();
  if (auto* worn = ShieldF->getInChildren<shieldeffect>()) worn->HEALBACK();
}

}  // namespace shabgard

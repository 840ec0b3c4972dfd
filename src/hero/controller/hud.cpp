// The hero's side of the HUD: finding its widgets and keeping them current.

#include "hero/controller/hero_controller.h"
#include "hero/controls/control_panels.h"
#include "keys/tags.h"
#include "platform/core/strings.h"
#include "platform/scene/tagged.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/text.h"

namespace shabgard {

// Fills the widget fields that the show methods below write through without a null check, so it
// has to run before them.
void playermovement::Setcanvas() {
  joystick = tagged<Joystick>(tags::kMoveStick);
  jump_btn = findByTag("jump");
  jumpdouble = findByTag("jumpdouble");
  // A run mission stops the lookup here: the fields below keep what they held, and Healthui is not
  // called from this method.
  if (runmission) return;

  basecanvas = tagged<playerlinktocanvas>("base");
  carrycanvas = findByTag("holdbase");
  crouch_btn = findByTag("crouch");
  // Hidden at the start because toggleCrouch shows it when he goes down.
  crouch_btn->hide();
  healthbar = tagged<Image>("healthbar");
  armorbar = tagged<Image>("armorbar");
  gnammocount = tagged<Text>("gnammo");
  ammocount = tagged<Text>("ammo");
  ammocount_pis = tagged<Text>("ammo_pis");
  maxammo = tagged<Text>("mxammo");
  maxammo_pis = tagged<Text>("mxammo_pis");
  Healthui();
  if (auto* panels = find<playerlinktocanvas>()) panels->StartOFF();
}

void playermovement::Healthui() {
  hptxt = tagged<Text>("hptxt");
  amtxt = tagged<Text>("amtxt");
  showHealthNumbers();
}

void playermovement::showHealthNumbers() {
  // Anything below 1, negative values included, reads as 0: health of 0.6 shows 0, while 1.4 is
  // passed on unchanged.
  hptxt->setText(health >= 1 ? health : 0.f);
  amtxt->setText(armor >= 1 ? armor : 0.f);
}

void playermovement::showBars() {
  // The fill is a share of the starting value, so 60 of 120 gives 0.5. The divisor must not be
  // zero.
  healthbar->setFill(health / starthealth);
  armorbar->setFill(armor / startarmor);
}

void playermovement::showAmmunition() {
  gnammocount->setText(gnammo);
  if (runmission) return;
  ammocount->setText(ammo);
  ammocount_pis->setText(ammo_pis);
  maxammo->setText(concat("/", mxammo));
  maxammo_pis->setText(concat("/", mxammo_pis));
}

}  // namespace shabgard

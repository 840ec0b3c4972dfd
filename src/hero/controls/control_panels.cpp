/*
 * Slides the weapon panels on and off the screen and records the group on show in `basecanv`,
 * which the hero reads to choose his stance. The public methods for the weapons mostly go through
 * `switchTo`, which clears the screen and then brings in one panel. On start it also binds the
 * hero after a short delay and sets up the button of the sword's power.
 */
#include "hero/controls/control_panels.h"

#include "hero/controller/hero_controller.h"
#include "keys/armoury.h"
#include "keys/tags.h"
#include "platform/store/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"

namespace shabgard {
namespace {

constexpr Vec2 kOnScreen{0, 0};
constexpr Vec2 kOffToTheLeft{-1560, -1140};
constexpr Vec2 kOffToTheRight{1560, -1140};
constexpr float kBindingDelay = 0.5f;

struct SwordPower {
  int sword;
  int icon;
};
// Swords 2 and 6 share icon 0, swords 3 and 8 share icon 1.
constexpr SwordPower kSwordPowers[] = {{2, 0}, {6, 0}, {3, 1}, {8, 1}};

}  // namespace

void playerlinktocanvas::start() {
  player = findByTag(tags::kHero);
  bindHero();
  showSwordPower();
}

Routine playerlinktocanvas::bindHero() {
  co_await wait(kBindingDelay);
  // Looked up again, so that a hero who was tagged during the delay is the one bound.
  player = findByTag(tags::kHero);
  if (auto* hero = player->get<playermovement>()) hero->Setcanvas();
}

void playerlinktocanvas::showSwordPower() {
  for (const auto& [sword, icon] : kSwordPowers) {
    // A sword outside the table leaves the button as the scene has it. A missing icon does not
    // keep the button from showing; it just keeps its picture.
    if (sword != prefs().get(keys::sword)) continue;
    SPOWER->show();
    if (auto* image = SPOWERICON->get<Image>(); image && SPOWERIMG.has(icon))
      image->picture = SPOWERIMG[icon];
  }
}

void playerlinktocanvas::StartOFF() { switchTo(kMainGun, "r"); }
void playerlinktocanvas::PISON() { switchTo(kPistol, "p"); }
void playerlinktocanvas::SWON() { switchTo(kSword, "s"); }
void playerlinktocanvas::FLSON() { switchTo(kFlashlight, "f"); }
void playerlinktocanvas::GrenadeLOn() { switchTo(kLauncher, "r"); }

void playerlinktocanvas::FlameTOn() {
  // Moving a panel does not activate it, so one that starts out inactive has to be switched on as
  // well.
  UIPANEL[kFlamethrower]->show();
  switchTo(kFlamethrower, "r");
}

void playerlinktocanvas::MiniGun() {
  UIPANEL[kMinigun]->show();
  switchTo(kMinigun, "r");
}

void playerlinktocanvas::NOHUD() {
  basecanv = "r";
  move({kMainGun}, kOffToTheRight);
  move({kPistol, kSword, kFlashlight}, kOffToTheLeft);
}

void playerlinktocanvas::BASEON() { move({kBase}, kOnScreen); }
void playerlinktocanvas::BASEOFF() { move({kBase}, kOffToTheLeft); }

void playerlinktocanvas::switchTo(Panel panel, std::string_view group) {
  basecanv = group;
  move({kMainGun, kPistol, kSword, kFlashlight}, kOffToTheLeft);
  // Other scenes need not have these entries in `UIPANEL`, so they are touched only when `horde`
  // is set.
  if (horde && panel != kFlashlight) move({kLauncher, kFlamethrower, kMinigun}, kOffToTheLeft);
  // Comes last because the chosen panel may be among those just moved away.
  move({panel}, kOnScreen);
}

void playerlinktocanvas::move(std::initializer_list<Panel> panels, Vec2 offset) {
  for (const Panel panel : panels) {
    if (auto* rect = UIPANEL[panel]->get<Rect>()) rect->setOffsets(offset);
  }
}

}  // namespace shabgard

// What the level's trigger zones do to the hero.

#include "hero/controller/hero_controller.h"
#include "hero/effects/overlays.h"
#include "keys/stones.h"
#include "keys/layers.h"
#include "platform/animation/animator.h"
#include "platform/physics/shapes.h"

namespace shabgard {
namespace {

struct Hazard {
  float full;
  float warded;

  float damage() const { return wears(Stone::HazardWard) ? warded : full; }
};
constexpr Hazard kFire{0.05f, 0.02f};  // In every physics step.
constexpr Hazard kLaser{0.5f, 0.2f};   // In every physics step.
constexpr Hazard kTrap{8, 4};          // On entering.

constexpr std::string_view kCrouchZone = "GR2";

}  // namespace

void playermovement::triggerBegin(Shape& other) {
  if (object().layer() != layers::kHero) return;
  const Object& zone = other.object();
  if (zone.hasTag("trap")) takedamage(kTrap.damage());
  if (auto* overlays = find<mudshower>()) {
    if (zone.hasTag("mud")) overlays->activatemud();
    if (zone.hasTag("hack")) overlays->activatehack();
  }
}

void playermovement::triggerStay(Shape& other) {
  if (isDead()) return;
  const Object& zone = other.object();
  if (zone.hasTag(kCrouchZone)) crouch_btn->show();
  if (object().layer() != layers::kHero) return;
  if (zone.hasTag("fire")) takedamage(kFire.damage());
  if (zone.hasTag("Laser")) takedamage(kLaser.damage());
}

void playermovement::triggerEnd(Shape&) {
  // Ducking itself takes his upper body out of a zone. And wherever he slides to, he must be able to stand
  // up.
  if (isCrouching() || animator->getBool("crouch")) return;
  crouch_btn->hide();
  setUpright(true);
}

}  // namespace shabgard

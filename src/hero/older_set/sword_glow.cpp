#include "hero/older_set/sword_glow.h"

#include "keys/armoury.h"
#include "platform/render/sprite.h"
#include "platform/store/preferences.h"

namespace shabgard {
namespace {

/// The families of special swords that glow. The first that is equipped counts.
constexpr int kGlowingFamilies[] = {0, 2, 3, 7};
constexpr int kPairedFamily = 7;
constexpr Vec2 kLeftGlowPlace{0.06f, 3.04f};

/// A run of a family's colours, which take a run of the glows. Places are on a blade that points up.
struct Glows {
  int family;
  int firstColour, lastColour;
  int firstEffect;
  Vec2 place;
  float angle = 0;
};
constexpr Glows kGlows[] = {
    {0, 55, 58, 0, {-0.02f, 4.08f}}, {2, 63, 67, 4, {0.208f, 3.28f}, 89}, {3, 68, 71, 9, {0.208f, 5.67f}, 89},
    {7, 90, 90, 2, {0.06f, 3.04f}},  {7, 91, 91, 0, {-0.02f, 3.04f}},     {7, 92, 92, 3, {-0.02f, 3.04f}},
};

int equippedFamily() {
  for (const int family : kGlowingFamilies) {
    if (prefs().isSet(keys::specialSwordEquipped(family))) return family;
  }
  return -1;
}

Ref<Object> hang(const Template& glow, const Ref<Object>& sword, Vec2 place, float angle) {
  const Ref<Object> copy = glow.spawnIn(sword);
  copy->setLocalPose({place.y, -place.x}, angle - 90, {1, 1});  // The blades in the game point along +x.
  return copy;
}

}  // namespace

void effect_weapon::update() {
  const bool swordShows = weapon->color.a > 0;
  if (swordShows && a == 0) placeGlow();
  if (!swordShows) {
    if (glow_) glow_->destroy();
    if (EFFECTDUP) EFFECTDUP->destroy();
  }
  a = swordShows ? 1 : 0;
}

void effect_weapon::placeGlow() {
  const int family = equippedFamily();
  const int colour = prefs().get(keys::olderSwordColour);
  for (const Glows& glows : kGlows) {
    if (glows.family != family || colour < glows.firstColour || colour > glows.lastColour) continue;
    const Template& glow = effect[glows.firstEffect + colour - glows.firstColour];
    glow_ = hang(glow, weapon->object(), glows.place, glows.angle);
    if (family == kPairedFamily) EFFECTDUP = hang(glow, weaponl, kLeftGlowPlace, 0);
  }
}

}  // namespace shabgard

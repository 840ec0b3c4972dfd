/*
 * Reads the loadout from the preferences on enabling, then sets each weapon's picture and material
 * and moves the muzzles to suit the models. The ids stay in the fields, and the per-frame update
 * goes by those, so a changed loadout shows only after another ONSTART. Sword and pistol pairs
 * share one off-hand sprite, which the latest press dresses.
 */
#include "hero/visuals/weapon_show.h"

#include "armoury/weapon_stats.h"
#include "keys/armoury.h"
#include "platform/core/entry_at.h"
#include "platform/input/input.h"
#include "platform/render/sprite.h"
#include "platform/store/preferences.h"

namespace shabgard {
namespace {

constexpr int kFirstPistolBarrel = 4;

// By model, from the grip.
const List<List<Vec2>> kMainGunMuzzles = {
    {{4.22f, 0.55f}},
    {{4.18f, 0.57f}},
    {{5.2f, 0.78f}, {5.2f, 0.836f}, {5.2f, 0.713f}, {5.2f, 0.949f}},
    {{4.7f, 0.61f}},
    {{3.66f, 0.93f}},
    {{4.54f, 0.73f}},
    {{4.95f, 0.84f}},
    {{5.2f, 0.78f}, {5.2f, 0.836f}, {5.2f, 0.713f}},
    {{4.82f, 0.52f}},
};
const List<List<Vec2>> kPistolMuzzles = {
    {{1.7f, 0.7f}},
    {{1.7f, 0.7f}},
    {{1.7f, 0.92f}, {1.7f, 0.39f}},
    {{1.522f, 0.667f}},
    {{2.1f, 0.49f}},
    {{2.061f, 0.773f}},
    {{2.55f, 0.7f}},
    {{1.905f, 0.844f}, {3.61f, 0.83f}},
};

// A model without stats counts as a single sword.
bool isSwordPair(int model) {
  const SwordStats* sword = swordStats(model);
  return sword && sword->grip == Grip::Pair;
}
bool isPistolPair(int model) { return model == kTwinPistols; }

}  // namespace

void weaponshow_ingame::ONSTART() {
  a = prefs().get(keys::mainGun);
  b = prefs().get(keys::weaponColour(WeaponKind::MainGun));
  c = prefs().get(keys::pistol);
  d = prefs().get(keys::weaponColour(WeaponKind::Pistol));
  e = prefs().get(keys::sword);
  f = prefs().get(keys::weaponColour(WeaponKind::Sword));

  dress(RIFLE, rifletype, a);
  dress(RIFLE, weaponRmaterial, b);
  holdPistol(PISTOL);
  holdSword(SWORD);
  // The model id is the row number, so a new model needs its own row in the muzzle table.
  placeMuzzles(0, kMainGunMuzzles[a]);
  placeMuzzles(kFirstPistolBarrel, kPistolMuzzles[c]);
}

void weaponshow_ingame::update() {
  if (input().pressed("WEP_S") && isSwordPair(e)) holdSword(SWORD1);
  if (input().pressed("WEP_P") && isPistolPair(c)) holdPistol(SWORD1);
}

void weaponshow_ingame::holdPistol(const Ref<Sprite>& hand) const {
  dress(hand, pistype, c);
  dress(hand, weaponPmaterial, d);
}

void weaponshow_ingame::holdSword(const Ref<Sprite>& hand) const {
  dress(hand, swordtype, e);
  dress(hand, weaponSmaterial, f);
}

// Barrels without a point keep their old place: main gun 7 has three points, so barrels 0 to 2
// move and 3 stays.
void weaponshow_ingame::placeMuzzles(int firstBarrel, const List<Vec2>& points) {
  for (int i = 0; i < points.count(); ++i) BARREL_R[firstBarrel + i]->setLocalPosition(points[i]);
}

}  // namespace shabgard

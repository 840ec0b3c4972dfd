#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace shabgard {

/// Gives the weapons in the hero's hands the pictures, colours and muzzle points of the loadout, and his off
/// hand the second of a pair.
class weaponshow_ingame : public Component {
 public:
  Ref<Sprite> RIFLE, PISTOL, SWORD;
  Ref<Sprite> SWORD1;                           ///< The off hand.
  List<Ref<Object>> BARREL_R;                   ///< Four muzzles of the main gun, then two of the pistol.
  List<Picture> rifletype, pistype, swordtype;  ///< By model.
  List<Material> weaponRmaterial, weaponPmaterial, weaponSmaterial;  ///< By colour id.

  // The loadout as last read.
  int a = 0, b = 0;  ///< The main gun's model and colour id.
  int c = 0, d = 0;  ///< The pistol's.
  int e = 0, f = 0;  ///< The sword's.

  /// Reads the loadout and dresses the weapons.
  void ONSTART();
  void enable() override { ONSTART(); }
  void update() override;

  EXPOSE(RIFLE, PISTOL, SWORD, SWORD1, BARREL_R, rifletype, pistype, swordtype, weaponRmaterial,
         weaponPmaterial, weaponSmaterial, a, b, c, d, e, f, ONSTART)

 private:
  void holdPistol(const Ref<Sprite>& hand) const;
  void holdSword(const Ref<Sprite>& hand) const;
  void placeMuzzles(int firstBarrel, const List<Vec2>& points);
};

}  // namespace shabgard

#pragma once

// The guns of the older weapon set in the hero's hands. The gun shop stores the chosen one as an id.

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace shabgard {

class Sprite;

/// The hero's holder for an older gun. It counts as drawn while this component is enabled.
class GunLoad : public Component {
 public:
  Ref<Sprite> PISTOL, PISSHOTGUN, SHOTGUN, SHAMKHAL, DPIS, DPIS2, DOMPAR;  ///< The models; two make a pair.
  List<Material> Gunmaterial;                                              ///< By id.
  int a = 0;                                                               ///< The id read last.
  int B = 0;                                                               ///< 1 shows it from the start.

  /// Shows the chosen gun's model in that gun's material.
  void GUNUP();
  /// Hides all the models.
  void GUNDIS();

  void start() override;

  EXPOSE(PISTOL, PISSHOTGUN, SHOTGUN, SHAMKHAL, DPIS, DPIS2, DOMPAR, Gunmaterial, a, B, GUNUP, GUNDIS)

 private:
  void show(const Ref<Sprite>& model);
};

/// Hides a sword while an older gun below it is drawn.
class weaponoff : public Component {
 public:
  Ref<Sprite> sword;

  void update() override;

  EXPOSE(sword)
};

/// Lets the hero's animation play the drawn older gun's own.
class GunAN : public Component {
 public:
  Ref<Object> playerAN;  ///< The gun.

  void fire();
  void update() override;

  EXPOSE(playerAN, fire)
};

/// The buttons that draw an older gun and put it away, in the stance of a pistol, a rifle or a shotgun.
class playerAimCanvas : public Component {
 public:
  Ref<Object> playergun;  ///< The holder.
  Ref<Object> player, gun;

  void aimpistol() { draw("AIM", "AIMOFF"); }
  void aimrifle() { draw("AIMR", "AIMOFFR"); }
  void aimrifleshoty() { draw("AIMRS", "AIMOFFRS"); }
  void aimoffpistol() { putAway("AIMOFF"); }
  void aimrifleoff() { putAway("AIMOFFR"); }
  void aimrifleshotyoff() { putAway("AIMOFFRS"); }

  void update() override;

  EXPOSE(playergun, player, gun, aimpistol, aimrifle, aimrifleshoty, aimoffpistol, aimrifleoff,
         aimrifleshotyoff)

 private:
  void draw(std::string_view trigger, std::string_view offTrigger);
  void putAway(std::string_view offTrigger);
};

}  // namespace shabgard

#pragma once

// The HUD of the older set's weapon classes.

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace shabgard {

class Image;
class Text;

/// Shows the icons of the equipped melee family and secondary class.
class WEAPONSHOW_CANVAS : public Component {
 public:
  Ref<Image> SWORD, BOW;
  List<Picture> icon_SPRITE;   ///< Sword, axe, knife, big and special sword.
  List<Picture> icon_SPRITE2;  ///< Bow, thrown weapon and gun.

  void start() override;

  EXPOSE(SWORD, BOW, icon_SPRITE, icon_SPRITE2)
};

/// Adds the button of the equipped secondary class to the HUD, and that of its special skill if that is
/// owned.
class guntypeshow : public Component {
 public:
  Ref<Object> ALLGUN;  ///< Where they go.
  List<Template> GUNSUI, GUNSPECIAL;

  void start() override;

  EXPOSE(ALLGUN, GUNSUI, GUNSPECIAL)
};

/// Counts the uses of a special-ammunition or grenade button, and spends the button when they run out.
class ammocount : public Component {
 public:
  int a = 0;               ///< Uses left.
  std::string b;           ///< The kind of ammunition, which decides how many there are.
  std::string c;           ///< "frag" makes that the chosen kind of grenade.
  std::string d = "frag";  ///< With anything else, the button is marked as spent one use earlier.
  Ref<Text> AMMOCOUNT, FRAGCOUNT;

  void OnSELECT() { --a; }

  void start() override;
  void update() override;

  EXPOSE(a, b, c, d, AMMOCOUNT, FRAGCOUNT, OnSELECT)
};

/// The notice that the ammunition has run out, shown once a level.
class ammoout : public Component {
 public:
  Template ammo;       ///< The notice.
  Ref<Object> ALLGUN;  ///< Where it goes.
  int a = 0;           ///< Notices shown.

  void AMMO_OUT();
  void OFF() { ALLGUN->hide(); }

  EXPOSE(ammo, ALLGUN, a, AMMO_OUT, OFF)
};

}  // namespace shabgard

#pragma once

#include "platform/figure/figure.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace shabgard {

/// The look applier: draws the hero look of the preference store on one figure, each time the figure is shown
/// and whenever a look editor asks. A colour or an index that its list does not have changes nothing.
class custom_head : public Component {
 public:
  Flag onlyhead;  ///< Unless cleared, armour, cape and weapons are left alone.
  Flag noweapon;  ///< Cleared: draws pistol, sword and shield. Set: hides the main gun.
  Flag test{""};  ///< Set: shows what is being tried on in the face shop.
  Flag spacer;    ///< Unless cleared, the hair stays as the scene has it.

  Ref<Figure> character;
  Ref<Sprite> HAIRS_place, FACIALHAIR_place, NOSE_place, EYEBROW_place;
  Ref<Sprite> EARR_place, EARL_place;  ///< The right ear and the left.
  Ref<Sprite> EYEB_place, EYEF_place;  ///< The back layer of the eyes and the front one, which is dyed.
  Ref<Sprite> CAPE_PLACE, PISPLACE, Swordplace;
  Ref<Sprite> capeTrim;                    ///< Lies on the cape and does not take its dye.
  Ref<Sprite> ShieldFPlace, ShieldBPlace;  ///< The shield's front and back.
  Ref<Object> Rifplace;                    ///< The main gun's holder.

  // The face, by its parts' keys: hair, beard, eyebrows, nose, ears, eyes, tattoo.
  List<Picture> hairmaterial, rishmaterial, abromaterial, nosematerial;
  List<Picture> goshLmaterial, goshRmaterial, eyeFmaterial, eyeBmaterial;
  List<Part> tatto;
  List<Material> skinmaterial;

  // The armour, by model: the parts and their colour masks.
  List<Part> helmetmask, armormask, pantmask, glovemask, bootmask;
  List<Part> colorMask, colorMaskarmor, colorMaskpant, colorMaskglove, colorMaskboot;
  List<Material> capemat;
  List<Picture> capeShapes, capeTrims;

  // The weapons, by model and by colour id.
  List<Picture> pis_sprite, sword_sprite;
  List<Material> weaponPmaterial, weaponSmaterial, shieldmaterial;

  /// Redraws the look.
  void ONSTRT();
  void enable() override { ONSTRT(); }

  EXPOSE(onlyhead, noweapon, test, spacer, character, HAIRS_place, FACIALHAIR_place, NOSE_place,
         EYEBROW_place, EARR_place, EARL_place, EYEB_place, EYEF_place, CAPE_PLACE, PISPLACE, Swordplace,
         ShieldFPlace, ShieldBPlace, Rifplace, hairmaterial, rishmaterial, abromaterial, nosematerial,
         goshLmaterial, goshRmaterial, eyeFmaterial, eyeBmaterial, tatto, skinmaterial, helmetmask, armormask,
         pantmask, glovemask, bootmask, colorMask, colorMaskarmor, colorMaskpant, colorMaskglove,
         colorMaskboot, capemat, capeShapes, capeTrim, capeTrims, pis_sprite, sword_sprite, weaponPmaterial,
         weaponSmaterial, shieldmaterial, ONSTRT)

 private:
  void dyeFace();
  void drawHair();
  void drawFeatures(bool previews);
  void drawArmor();
  void drawCape();
  void drawWeapons();
};

/// Redraws the look on the scene's figure of the hero, if it has one.
void redrawHeroLook();

}  // namespace shabgard

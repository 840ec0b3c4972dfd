/*
 * Dresses the hero figure from the stored look. ONSTRT() draws the face and hair, then armour,
 * cape and weapons if `onlyhead` is cleared; redrawHeroLook() runs it after another screen has
 * stored a change. A colour or model that is not found leaves the figure as it was, so a step
 * overwrites only what it has an answer for. Previews are drawn last, over the chosen features.
 */
#include "appearance/look/look_applier.h"

#include "appearance/look/palette.h"
#include "keys/appearance.h"
#include "keys/armoury.h"
#include "platform/render/sprite.h"
#include "platform/store/preferences.h"

namespace shabgard {
namespace {

constexpr int kBare = 0;  ///< The model of helmet, gloves and cape that means none.

bool earsAreFlesh(int ears) { return ears == 0 || ears == 1; }

void dye(const Ref<Sprite>& holder, const StringKey& key) {
  if (const auto color = lookColor(prefs().get(key), Dyed::Face)) holder->color = *color;
}

}  // namespace

void custom_head::ONSTRT() {
  dyeFace();
  drawHair();
  // The chosen features are drawn even when previews follow, so a part whose preview was dropped
  // gets its chosen entry back.
  drawFeatures(false);
  if (onlyhead.cleared()) {
    drawArmor();
    drawCape();
    drawWeapons();
  }
  if (test) drawFeatures(true);
}

void custom_head::dyeFace() {
  dye(HAIRS_place, keys::hairColor);
  dye(FACIALHAIR_place, keys::beardColor);
  dye(EYEBROW_place, keys::browColor);
  dye(EYEF_place, keys::eyeColor);
  for (const Ref<Sprite>& ear : {EARL_place, EARR_place}) {
    // Ears 0 and 1 are reset to the default colour, which clears a dye left by other ears.
    if (earsAreFlesh(prefs().get(keys::ears.chosen))) {
      ear->color = Color{};
    } else {
      dye(ear, keys::earColor);
    }
  }
  if (const auto tone = skinToneColor(prefs().get(keys::skinTone))) {
    for (const Material& skin : skinmaterial) skin.shared().color = *tone;
  }
  if (const auto ink = lookColor(prefs().get(keys::tattooColor), Dyed::Tattoo)) {
    character->tint(Slot::SkinDetail, 0, *ink);
  }
}

void custom_head::drawHair() {
  if (!spacer.cleared()) return;
  HAIRS_place->object().show();
  const bool covered = prefs().isSet(keys::hairUnderHelmet);
  // A covering helmet swaps the hair entry but not the stored choice, which comes back once the
  // flag is cleared.
  dress(HAIRS_place, hairmaterial, covered ? keys::kHairUnderHelmet : prefs().get(keys::hair.chosen));
}

// The chosen features, or over them those that are being tried on.
void custom_head::drawFeatures(bool previews) {
  const auto entry = [&](const keys::FacePart& part) {
    const int index = prefs().get(previews ? part.preview : part.chosen);
    // No list has an entry at -1, so a part without a preview keeps the chosen one drawn before.
    return previews && index == keys::kNoPreview ? -1 : index;
  };
  // drawHair() deals with the chosen hair and the helmet over it, so only a preview is drawn here.
  if (previews) dress(HAIRS_place, hairmaterial, entry(keys::hair));
  dress(FACIALHAIR_place, rishmaterial, entry(keys::beard));
  dress(EYEBROW_place, abromaterial, entry(keys::brows));
  dress(NOSE_place, nosematerial, entry(keys::nose));
  dress(EARR_place, goshRmaterial, entry(keys::ears));
  dress(EARL_place, goshLmaterial, entry(keys::ears));
  dress(EYEB_place, eyeBmaterial, entry(keys::eyes));
  dress(EYEF_place, eyeFmaterial, entry(keys::eyes));
  if (const int index = entry(keys::tattoo); tatto.has(index))
    character->equip(Slot::SkinDetail, tatto[index]);
}

void custom_head::drawArmor() {
  const struct {
    Slot slot;
    const keys::ArmorSlot& stored;
    const List<Part>& parts;
    const List<Part>& masks;
    bool mayBeBare;
  } slots[] = {{Slot::Helmet, keys::helmet, helmetmask, colorMask, true},
               {Slot::Armor, keys::bodyArmor, armormask, colorMaskarmor, false},
               {Slot::Pants, keys::pants, pantmask, colorMaskpant, false},
               {Slot::Gloves, keys::gloves, glovemask, colorMaskglove, true},
               {Slot::Boots, keys::boots, bootmask, colorMaskboot, false}};

  for (const auto& each : slots) {
    for (int channel = 0; channel < Figure::kTintChannels; ++channel) {
      const auto color = lookColor(prefs().get(each.stored.color(channel)), Dyed::Armor);
      if (color) character->tint(each.slot, channel, *color);
    }
    const int model = prefs().get(each.stored.model());
    // Model 0 of the helmet and the gloves empties the slot; for the other slots it is an ordinary
    // entry of `parts`.
    if (each.mayBeBare && model == kBare) {
      character->equip(each.slot, {});
    } else if (each.parts.has(model)) {
      character->equip(each.slot, each.parts[model]);
      // Only `parts` is checked for the index, so `masks` must have an entry for each of the same
      // models.
      character->setMask(each.slot, each.masks[model]);
    }
  }
}

void custom_head::drawCape() {
  const int model = prefs().get(keys::cape.model());
  if (!capemat.has(model)) return;
  // The cape has one colour, held by its material rather than by a tint of the figure.
  if (const auto color = lookColor(prefs().get(keys::cape.color(0)), Dyed::Armor)) {
    capemat[model].shared().color = *color;
  }
  dress(CAPE_PLACE, capemat, model);
  dress(CAPE_PLACE, capeShapes, model);
  dress(capeTrim, capeTrims, model);
  CAPE_PLACE->object().setActive(model != kBare);
}

void custom_head::drawWeapons() {
  if (noweapon) Rifplace->hide();
  if (!noweapon.cleared()) return;
  // The material follows the colour id and the picture the weapon chosen, so the two indexes are
  // independent.
  dress(PISPLACE, weaponPmaterial, prefs().get(keys::weaponColour(WeaponKind::Pistol)));
  dress(PISPLACE, pis_sprite, prefs().get(keys::pistol));
  dress(Swordplace, weaponSmaterial, prefs().get(keys::weaponColour(WeaponKind::Sword)));
  dress(Swordplace, sword_sprite, prefs().get(keys::sword));
  dress(ShieldFPlace, shieldmaterial, prefs().get(keys::shieldColor));
  dress(ShieldBPlace, shieldmaterial, prefs().get(keys::shieldColor));
}

void redrawHeroLook() {
  // Without a custom_head in the scene nothing is drawn; the stored keys are read at the next
  // ONSTRT().
  if (auto* applier = find<custom_head>()) applier->ONSTRT();
}

}  // namespace shabgard

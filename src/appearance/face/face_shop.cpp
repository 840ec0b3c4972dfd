/*
 * Lets the player try on, choose and buy parts of the face, all kept as preferences. A try-on
 * writes a part's preview key, a choice its chosen key and a purchase its bought flag; the figure
 * is then redrawn from the stored look. Choosing and buying both drop the previews before they
 * redraw, so the figure returns to the chosen look.
 */
#include "appearance/face/face_shop.h"

#include "appearance/look/look_applier.h"
#include "keys/rewards.h"
#include "platform/store/preferences.h"
#include "rewards/unlocks/unlock_table.h"

namespace shabgard {

/// One part of the face, with its list on the screen.
struct CH_CUSTOM_SET::Shelf {
  const keys::FacePart& part;
  const SelectionLabels& labels;
  const List<Ref<Object>>& forSale;
  const List<Ref<Object>>& bought;
};

std::vector<CH_CUSTOM_SET::Shelf> CH_CUSTOM_SET::shelves() const {
  return {{keys::hair, Hairtxt, HAIR_BUY, HAIR_BOUGHT},       {keys::beard, Rishtxt, RISH_BUY, RISH_BOUGHT},
          {keys::nose, Damaghtxt, DAMAGH_BUY, DAMAGH_BOUGHT}, {keys::eyes, Eyetxt, EYE_BUY, EYE_BOUGHT},
          {keys::ears, Eartxt, GOSH_BUY, GOSH_BOUGHT},        {keys::brows, Abrotxt, ABRO_BUY, ABRO_BOUGHT},
          {keys::tattoo, Tattotxt, TATTO_BUY, TATTO_BOUGHT}};
}

void CH_CUSTOM_SET::enable() {
  UpdateOnBuy();
  // Only the chosen entries are marked: a stored index outside its list marks nothing and clears nothing.
  for (const Shelf& shelf : shelves()) markSelected(shelf.labels, prefs().get(shelf.part.chosen));
  // Skin tone is a plain key, not a FacePart: it has no preview and nothing for sale, and so no
  // shelf.
  markSelected(Skintxt, prefs().get(keys::skinTone));
  applyUnlocks("appearance/unlocks/face", {{"hair", HAIROPEN, &HAIRLOCK},
                                           {"beard", RISHOPEN, &RISHLOCK},
                                           {"nose", DAMAGHOPEN, &DAMAGHLOCK},
                                           {"eyes", EYEOPEN, &EYELOCK},
                                           {"ears", EAROPEN, &EARLOCK},
                                           {"brows", ABROOPEN, &ABROLOCK},
                                           {"tattoo", TATTOOPEN, &TATTOLOCK}});
}

void CH_CUSTOM_SET::UpdateOnBuy() {
  // The previews go before the redraw at the end, which could otherwise still show them.
  RESETER();
  for (const Shelf& shelf : shelves()) {
    for (int sold = 0; sold < shelf.forSale.count(); ++sold) {
      if (!prefs().isSet(shelf.part.bought(sold))) continue;
      // Entry n of both lists stands for the same article, so the two must be equally long.
      shelf.bought[sold]->show();
      shelf.forSale[sold]->hide();
    }
  }
  redrawHeroLook();
}

void CH_CUSTOM_SET::RESETER() {
  for (const keys::FacePart& part : keys::faceParts) prefs().set(part.preview, keys::kNoPreview);
}

void CH_CUSTOM_SET::tryOn(const keys::FacePart& part, int entry) {
  // Other parts keep their previews, so a beard and a hairstyle can be tried on together.
  prefs().set(part.preview, entry);
  redrawHeroLook();
}

void CH_CUSTOM_SET::choose(const IntKey& key, const SelectionLabels& labels, int entry) {
  selectOnly(labels, entry);
  prefs().set(key, entry);
  RESETER();
  redrawHeroLook();
}

void CH_CUSTOM_SET::buy(const keys::FacePart& part, int sold) {
  if (!purchase(keys::gems, b)) return;
  // UpdateOnBuy() reads this flag to swap the entry on the screen, so it is set first.
  prefs().setFlag(part.bought(sold));
  prefs().add(keys::itemsBought);
  UpdateOnBuy();
}

}  // namespace shabgard

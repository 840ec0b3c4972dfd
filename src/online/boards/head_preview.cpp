/*
 * Dresses a leaderboard head from a row's indices and colours, with the pictures that
 * `getuserinfo` holds. `canDrawHead` must have agreed first, since `drawHead` looks up the indices
 * without checking them. The layers are dyed in skin tone, then given their pictures and own
 * colours, then the helmet and the tattoo.
 */
#include "online/boards/head_preview.h"

#include "appearance/look/palette.h"
#include "online/backup/restore.h"
#include "online/boards/board_row.h"
#include "platform/render/sprite.h"

namespace shabgard {
namespace {

constexpr int kNoTattoo = 0;
constexpr const char* kSkinLayers[] = {"Head", "Nose", "Eyes B", "Mouth F", "Ear R", "Neck"};
constexpr const char* kTattooedLayers[] = {"Neck", "Head"};

/// A layer whose picture the row chooses from a list, and may dye.
struct Feature {
  const char* layer;
  List<Picture> getuserinfo::*pictures;
  int BoardRow::*index;
  std::string BoardRow::*color = nullptr;
};
// The two eye layers share one index, so both lists need a picture at it. Features without a
// colour keep what the layer already has, which for the nose and "Eyes B" is the skin tone.
constexpr Feature kFeatures[] = {
    {"Hair S", &getuserinfo::hair, &BoardRow::hair, &BoardRow::hairColor},
    {"Facial Hair", &getuserinfo::rish, &BoardRow::beard, &BoardRow::beardColor},
    {"Eyes B", &getuserinfo::eyeb, &BoardRow::eyes},
    {"Eyes F", &getuserinfo::eyef, &BoardRow::eyes, &BoardRow::eyeColor},
    {"Eyebrow", &getuserinfo::abro, &BoardRow::brows, &BoardRow::browColor},
    {"Nose", &getuserinfo::damagh, &BoardRow::nose},
    {"Ear R", &getuserinfo::ear, &BoardRow::ear, &BoardRow::earColor},
};

Ref<Sprite> layerOf(Object& head, std::string_view name) {
  // The head object may itself be the layer asked for, so its own name is tried before its
  // children.
  const Ref<Object> layer = head.name() == name ? &head : head.child(name);
  return layer->get<Sprite>();
}

void dye(Color& color, std::optional<Color> known) { color = known.value_or(color); }

}  // namespace

bool canDrawHead(const BoardRow& row, const getuserinfo& pictures) {
  for (const Feature& feature : kFeatures) {
    if (!(pictures.*feature.pictures).has(row.*feature.index)) return false;
  }
  // The helmet's picture is needed even when it isn't worn, because `drawHead` sets it either way.
  // The mask and the tattoo are looked up only when used.
  return pictures.helmet.has(row.helmet) && (row.tattoo == kNoTattoo || pictures.tatto.has(row.tattoo)) &&
         (!row.wearsHelmet || pictures.helmetmat.has(row.helmet));
}

void drawHead(Object& head, const BoardRow& row, const getuserinfo& pictures,
              const Material& helmetMaterial) {
  // Skin comes first: "Ear R" is also a feature, and its own colour, if known, must win over the
  // skin tone.
  for (const char* layer : kSkinLayers) dye(layerOf(head, layer)->color, skinToneColor(row.skinTone));

  for (const Feature& feature : kFeatures) {
    Sprite& sprite = *layerOf(head, feature.layer);
    sprite.picture = (pictures.*feature.pictures)[row.*feature.index];
    if (feature.color) dye(sprite.color, lookColor(row.*feature.color, Dyed::Face));
  }

  Sprite& helmet = *layerOf(head, "Helmet F");
  helmet.picture = pictures.helmet[row.helmet];
  // An unworn helmet keeps its picture but becomes fully transparent.
  helmet.color = row.wearsHelmet ? Color{1, 1, 1, 1} : Color{0, 0, 0, 0};
  if (row.wearsHelmet) {
    // The mask is set after the material, which would otherwise replace it.
    helmet.material = helmetMaterial;
    helmet.material.own().mask = pictures.helmetmat[row.helmet];
  }

  if (row.tattoo == kNoTattoo) return;
  for (const char* layer : kTattooedLayers) {
    Finish& skin = layerOf(head, layer)->material.own();
    // The tattoo goes into the material's detail, with a colour of its own, so the sprite's skin
    // tone stays.
    skin.detail = pictures.tatto[row.tattoo];
    dye(skin.detailColor, lookColor(row.tattooColor, Dyed::Tattoo));
  }
}

}  // namespace shabgard

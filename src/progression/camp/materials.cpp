/*
 * Adds picked-up materials to the stored counts and shows those counts on screen. A touched heap
 * raises its count and has materialshower put up a notice, while MaterialManager copies the counts
 * into its texts on every update, so they follow a change without being told.
 */
#include "progression/camp/materials.h"

#include "platform/store/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace shabgard {
namespace {

using keys::CampMaterial;
constexpr CampMaterial kMaterials[] = {keys::kWood, keys::kCloth, keys::kStone};

// Returns a pointer into kMaterials, from which NOTIF subtracts the array's start to get the
// picture's index: cloth gives 1. The array's order must therefore match materialpic.
const CampMaterial* materialOf(std::string_view letter) {
  for (const CampMaterial& material : kMaterials) {
    if (material.letter == letter) return &material;
  }
  return nullptr;
}

}  // namespace

void materialshower::NOTIF() {
  materialui->hide();  // A notice that still shows starts its time anew.
  materialui->show();
  const CampMaterial* material = materialOf(materialmodel);
  if (!material || materialui->children().size() < 2) return;
  const Ref<Image> picture = materialui->children()[1]->get<Image>();
  const Ref<Text> count = materialui->getInChildren<Text>(Search::All);
  picture->picture = materialpic[static_cast<int>(material - kMaterials)];
  count->setText(prefs().get(material->count));
}

void materialshower::tellOf(std::string_view letter) {
  materialmodel = letter;
  NOTIF();
}

void BaseMaterials::triggerBegin(Shape&) {
  if (!object().active()) return;  // Two shapes can reach it in the same step.
  const CampMaterial* material = materialOf(type);
  // The count must rise before the notice, which reads it back from the preferences.
  if (material) prefs().add(material->count, meghdar);
  if (auto* notice = find<materialshower>()) material ? notice->tellOf(type) : notice->NOTIF();
  object().hide();
}

void MaterialManager::update() {
  text0->setText(prefs().get(keys::wood));
  text1->setText(prefs().get(keys::cloth));
  text2->setText(prefs().get(keys::stone));
  text3->setText(prefs().get(keys::mainHall));
}

}  // namespace shabgard

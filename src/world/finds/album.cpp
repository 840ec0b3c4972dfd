#include "world/finds/album.h"

#include "keys/world.h"
#include "platform/store/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace shabgard {
namespace {

constexpr const char* kItemNames[] = {
    "حلقه سنگي",
    "حلقه طلايي",
    "حلقه با نگين گارنت",
    "حلقه با نگين جیدیت",
    "حلقه با نگين ياقوت",
    "حلقه با نگين ياقوت کبود",
    "حلقه با نگين زمرد",
    "کتاب تصميم",
    "کتاب هاله مرگ",
    "کتاب زیتاکس",
    "کتاب خاکستر سرد",
    "کتاب قهرمانان",
    "کتاب داستان مرد قصه ها",
    "کتاب داستان برديا",
    "کتاب داستان جنگل بلوط",
};
constexpr const char* kNameUntilFound = "مخفی";
constexpr int kItems = std::size(kItemNames);
constexpr int kExtraItems = 6;
constexpr Color kFoundExtraTint = Color::bytes(255, 255, 0, 200);

}  // namespace

void collectable::start() {
  for (int item = 0; item < kItems; ++item) {
    const bool found = prefs().isSet(keys::hiddenItem(item));
    collecttxt[item]->setText(found ? kItemNames[item] : kNameUntilFound);
    if (!found) continue;
    collecpic[item]->color = Color{};
    ++a;
  }
  for (int item = 0; item < kExtraItems; ++item) {
    if (!prefs().isSet(keys::extraHiddenItem(item))) continue;
    collectpicX[item]->color = kFoundExtraTint;
    ++b;
  }
  if (a == kItems) prefs().setFlag(keys::allHiddenItems);
  if (b == kExtraItems) prefs().setFlag(keys::allExtraHiddenItems);
  Onstart();
}

void collectable::Onstart() {
  if (prefs().isSet(keys::allHiddenItems)) {
    for (const Ref<Object>& mark : done) mark->show();
  }
  if (prefs().isSet(keys::allExtraHiddenItems)) {
    for (const Ref<Object>& mark : doneX) mark->show();
  }
}

}  // namespace shabgard

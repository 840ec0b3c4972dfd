/*
 * Fills the album screen once, when it starts. The found flags in the preferences decide which
 * names are revealed and which pictures are coloured, and the finds are counted on the way. Full
 * counts write the flags of the complete sets, and the marks are then shown from those flags and
 * not from the counts.
 */
#include "world/finds/album.h"

#include "keys/world.h"
#include "platform/content/sentences.h"
#include "platform/content/table.h"
#include "platform/store/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace shabgard {
namespace {

/// One of the hidden items of the levels, by number, as the album names it once found.
struct HiddenItem {
  std::string name;
  EXPOSE(name)
};

constexpr int kExtraItems = 6;
constexpr Color kFoundExtraTint = Color::bytes(255, 255, 0, 200);

}  // namespace

void collectable::start() {
  static const auto kItems = table<HiddenItem>("world/hidden-items");
  for (int item = 0; item < std::ssize(kItems); ++item) {
    const bool found = prefs().isSet(keys::hiddenItem(item));
    collecttxt[item]->setText(found ? kItems[item].name : sentence("world/texts", "hiddenUntilFound"));
    if (!found) continue;
    collecpic[item]->color = Color{};
    ++a;
  }
  for (int item = 0; item < kExtraItems; ++item) {
    if (!prefs().isSet(keys::extraHiddenItem(item))) continue;
    collectpicX[item]->color = kFoundExtraTint;
    ++b;
  }
  // Both flags are written before Onstart() reads them, so a set that has just been completed gets
  // its marks on this same visit.
  if (a == std::ssize(kItems)) prefs().setFlag(keys::allHiddenItems);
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

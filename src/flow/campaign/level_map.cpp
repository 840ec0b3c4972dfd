/*
 * Opens and marks the places of the campaign map from stored preferences, and sells the packs that
 * open some of them. Table rows, locks and marks are matched by index; the locks begin at the
 * second place, so row i uses level[i - 1]. A purchase only stores the pack's flag and shows a
 * panel: NewLevelBuy::update swaps the button when it next runs, and levelmanager takes the locks
 * off when it is next enabled.
 */
#include "flow/campaign/level_map.h"

#include <algorithm>

#include "flow/settings/highlight.h"
#include "keys/codes.h"
#include "keys/rewards.h"
#include "platform/content/table.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll.h"
#include "rewards/purses/spending.h"

namespace shabgard {

namespace {

constexpr int kPacks = 5;
constexpr int kFullPrice = 695;
constexpr int kLowerPrice = 495;
constexpr int kSuccessPanel = 0;
constexpr int kTooFewGemsPanel = 1;
constexpr Color kVeryHardMark = Color::bytes(255, 255, 0);
constexpr Color kExtremeMark = Color::bytes(255, 0, 0);

/// What the rules need of a row of the map's table; its other columns are for drawing it.
struct Place {
  std::string opener;  ///< The level key that opens it, if any does.
  int pack = 0;        ///< The pack that opens it, if any does.
  StringKey mark;
  Vec2 at;  ///< From the map's right edge.

  static Place fromContent(const Node& row) {
    return {row["opener"].valueOr(std::string()), row["pack"].valueOr(0),
            row.required("mark").as<StringKey>(), row.required("at").as<Vec2>()};
  }
};

const List<Place>& places() {
  static const auto kPlaces = table<Place>("flow/level-map");
  return kPlaces;
}

}  // namespace

void levelmanager::enable() {
  for (int i = 0; i < places().count(); ++i) {
    const int pack = places()[i].pack;
    if (pack == 0 || !prefs().isSet(keys::levelPack(pack))) continue;
    level[i - 1]->hide();
    // Each pack has two neighbouring buttons here, so pack 3 hides indices 4 and 5.
    lvlbuy[2 * pack - 2]->hide();
    lvlbuy[2 * pack - 1]->hide();
  }
}

void levelmanager::start() {
  for (int i = 0; i < places().count(); ++i) {
    const Place& place = places()[i];
    if (!place.opener.empty() && prefs().isSet(keys::levelUnlocked(place.opener))) {
      level[i - 1]->hide();
      // Each opened place overwrites the offset, so the last one in table order decides the view.
      // On a canvas 1000 wide, a place at -1800 gives 1800 - 500 = 1300, while one at -300 would
      // give -200 and is held at 0.
      view->offset.x = std::max(0.f, -place.at.x - kCanvasSize.x / 2);
    }
    if (prefs().is(place.mark, codes::kVeryHardFinish)) tint(veryhard[i], kVeryHardMark);
    if (prefs().is(place.mark, codes::kExtreme)) tint(veryhard[i], kExtremeMark);
  }
}

void NewLevelBuy::update() {
  gem = prefs().get(keys::gems);
  for (int pack = 1; pack <= kPacks; ++pack) {
    if (!prefs().isSet(keys::levelPack(pack))) continue;
    lvlbought[pack - 1]->show();
    lvlbuy[pack - 1]->hide();
  }
}

void NewLevelBuy::lvl_Buy(int pack) { buy(pack, kFullPrice); }

void NewLevelBuy::lvl_Buy_arzon(int pack) { buy(pack, kLowerPrice); }

void NewLevelBuy::buy(int pack, int price) {
  // Checked before any gems are spent, so a pack already owned is not paid for again and a number
  // outside 1 to 5 stores no flag.
  if (pack < 1 || pack > kPacks || prefs().isSet(keys::levelPack(pack))) return;
  if (!spend(keys::gems, price)) return buyoption[kTooFewGemsPanel]->show();
  prefs().add(keys::levelPacksBought);
  prefs().setFlag(keys::levelPack(pack));
  buyoption[kSuccessPanel]->show();
}

}  // namespace shabgard

/*
 * Keeps the stones' state in the preferences and redraws the screen from there. `refreshSlots()`
 * copies the four slots into `a` to `d`, and `wear()`, `takeOff()` and `ClearAll()` search those
 * copies, so `UpdateOnBuy()` has to run before them. Each of the three writes the preferences
 * first and then calls `UpdateOnBuy()` to bring copies and pictures up to date.
 */
#include "progression/hero/magic_stones.h"

#include "keys/progression.h"
#include "keys/rewards.h"
#include "platform/audio/sound.h"
#include "platform/store/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/purses/spending.h"
#include "rewards/shop/selection_labels.h"

namespace shabgard {
namespace {

constexpr int kSlots = 4;
/// Stones 0, 1, 2, 10, 11, 12 and 13 are bought, each under a purchase flag of its own.
constexpr int kPurchaseFlags = 7;

/// What opens a stone.
struct Unlock {
  enum Kind { Bought, Achievements, HeroLevel, ChestSlot } kind;
  int number = 0;  ///< The purchase flag, or the count that must be passed.
  const char* chestSlot = "";
  const char* owned = "";
};

// Row n belongs to stone n, so the order of the rows matters. A purchase flag differs from the
// stone's number after the first three: stone 10 has flag 3.
constexpr Unlock kUnlocks[kStones] = {
    {Unlock::Bought, 0},
    {Unlock::Bought, 1},
    {Unlock::Bought, 2},
    {Unlock::Achievements, 9},
    {Unlock::Achievements, 24},
    {Unlock::Achievements, 49},
    {Unlock::HeroLevel, 9},
    {Unlock::HeroLevel, 19},
    {Unlock::Achievements, 99},
    {Unlock::HeroLevel, 49},
    {Unlock::Bought, 3},
    {Unlock::Bought, 4},
    {Unlock::Bought, 5},
    {Unlock::Bought, 6},
    {Unlock::ChestSlot, 0, "chest8_item23", "t"},
    {Unlock::ChestSlot, 0, "chest8_item24", "t"},
    {Unlock::ChestSlot, 0, "chest10_item23", "t"},
    {Unlock::ChestSlot, 0, "chest10_item24", "t"},
    {Unlock::ChestSlot, 0, "chest11_item49", "done"},
    {Unlock::ChestSlot, 0, "chest12_item48", "done"},
    {Unlock::ChestSlot, 0, "chest12_item49", "done"},
    {Unlock::ChestSlot, 0, "chest13_item48", "tx"},
    {Unlock::ChestSlot, 0, "chest13_item49", "tx"},
};

bool isOpen(const Unlock& unlock) {
  switch (unlock.kind) {
    case Unlock::Bought: return prefs().isSet(keys::stoneBought(unlock.number));
    // The count must be passed, not just reached: 9 opens the stone at the tenth achievement.
    case Unlock::Achievements: return prefs().get(keys::achievementsReached) > unlock.number;
    case Unlock::HeroLevel: return prefs().get(keys::heroLevel) > unlock.number;
    case Unlock::ChestSlot: return prefs().is(StringKey{unlock.chestSlot}, unlock.owned);
  }
  return false;
}

bool worn(int stone) { return prefs().isSet(keys::stoneEquipped(stone)); }

}  // namespace

void magicstone::update() { coin = prefs().get(keys::coins); }

Ref<Object>& magicstone::holder(int slot) {
  Ref<Object>* holders[kSlots] = {&Holderpic1, &Holderpic2, &Holderpic3, &Holderpic4};
  return *holders[slot - 1];
}

int& magicstone::slotCode(int slot) {
  int* codes[kSlots] = {&a, &b, &c, &d};
  return *codes[slot - 1];
}

void magicstone::refreshSlots() {
  for (int slot = 1; slot <= kSlots; ++slot) {
    slotCode(slot) = prefs().get(keys::stoneSlot(slot));
    if (auto* picture = holder(slot)->get<Image>()) {
      // Codes run from 0 to 23 with 11 for an empty slot, so `Holderpic` needs 24 entries, even
      // though the picture at 11 is switched off.
      picture->picture = Holderpic[slotCode(slot)];
      picture->setEnabled(slotCode(slot) != kEmptySlot);
    }
  }
}

// Only turns things on: it never locks a stone again or marks one as not worn. Whoever takes a
// stone off must therefore reset its label and clear button himself.
void magicstone::UpdateOnBuy() {
  refreshSlots();
  for (int stone = 0; stone < kStones; ++stone) {
    if (isOpen(kUnlocks[stone])) {
      mgslock[stone]->hide();
      mgsopen[stone]->show();
    }
    if (worn(stone)) {
      mgstxt[stone]->setText(selectionLabel(true));
      mgs_clear[stone]->show();
    }
  }
}

void magicstone::wear(int stone) {
  if (mgs_clear[stone] && mgs_clear[stone]->activeSelf()) return;  // Shown as worn.
  // With all four slots taken the loop ends and nothing changes.
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (slotCode(slot) != kEmptySlot) continue;
    prefs().setFlag(keys::stoneEquipped(stone));
    // Stone 13 is stored as 14, because code 11 is kept for the empty slot and later stones move
    // up by one.
    prefs().set(keys::stoneSlot(slot), slotCodeOf(stone));
    mgstxt[stone]->setText(selectionLabel(true));
    mgs_clear[stone]->show();
    UpdateOnBuy();
    return;
  }
}

void magicstone::takeOff(int stone) {
  if (stone < 0 || stone >= kStones) return;
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (slotCode(slot) != slotCodeOf(stone)) continue;
    prefs().setFlag(keys::stoneEquipped(stone), false);
    // The other slots keep their places; the gap is filled by the next stone that is worn.
    prefs().set(keys::stoneSlot(slot), kEmptySlot);
    mgstxt[stone]->setText(selectionLabel(false));
    mgs_clear[stone]->hide();
    UpdateOnBuy();
    return;
  }
}

void magicstone::ClearAll() {
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (slotCode(slot) == kEmptySlot) continue;
    // The first filled slot already clears the flags of all stones, so that `UpdateOnBuy()` below
    // doesn't mark any as worn again. Later filled slots repeat this and then empty themselves.
    for (int stone = 0; stone < kStones; ++stone) {
      prefs().setFlag(keys::stoneEquipped(stone), false);
      mgstxt[stone]->setText(selectionLabel(false));
      mgs_clear[stone]->hide();
    }
    prefs().set(keys::stoneSlot(slot), kEmptySlot);
    UpdateOnBuy();
  }
}

// `a2` is a purchase flag, not a stone number. The price is the one last given to `howmuch()`,
// which must be called first; a failed payment plays the error sound and opens nothing.
void magicstone::MSBUY(int a2) {
  if (a2 < 0 || a2 >= kPurchaseFlags) return;
  if (!spend(keys::coins, b1)) {
    errorsnd->play();
    return;
  }
  prefs().setFlag(keys::stoneBought(a2));
  UpdateOnBuy();
  prefs().add(keys::itemsBought);
}

}  // namespace shabgard

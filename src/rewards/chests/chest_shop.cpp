/*
 * Sells chests for coins or gems and hands out one unowned slot for each purchase. Constant tables
 * describe the chests, offers, count texts and picture lists, and member pointers tie their rows
 * to the fields of the scene component. A purchase finds its offer, checks purse and stock, draws
 * a starting slot, gives the next free one, then takes the price and raises the counters. Slot
 * flags decide what can still be given, while the open counters drive the remaining counts and the
 * lockers.
 */
#include "rewards/chests/chest_shop.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

#include "keys/rewards.h"
#include "platform/audio/sound.h"
#include "platform/clock/game_time.h"
#include "platform/clock/random.h"
#include "platform/store/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/achievements/quest_tracker.h"
#include "rewards/chests/chest_rewards.h"

namespace shabgard {

/// One of the seventeen chests. Its slot index runs over the slots of its families, one after the other;
/// each of its two-family chests has 25 slots in each.
struct Chest {
  // Where the component keeps this chest's slot; the draw sets it and `give` moves it on to the
  // slot it hands out.
  int CHEST_MNG::*slotIndex;
  std::array<std::string_view, 2> families;
  int slots;
  std::string_view owned;    ///< The mark of an owned slot.
  std::string_view counter;  ///< The stem of its open counter.
  Ref<Object> CHEST_MNG::*locker;
  bool magic = false;      ///< Its legendary marker stands out on every pass but for its excellent rewards.
  bool keepsPanel = false;  ///< Leaves the panel as it is while the panel is shown.

  // Chest 7 has two families, so 50 slots make 25 in each; chest 9 has one family that holds all
  // 50.
  int familySlots() const { return families[1].empty() ? slots : slots / 2; }
  FlagKey flagOf(int index) const {
    // For chest 7, index 30 gives family 1 and slot 5, which is slot 5 of "chest8".
    const int family = index / familySlots();
    return keys::chestSlot(families[family], index % familySlots(), owned);
  }
  IntKey opens() const { return keys::chestOpens(counter); }
  // Goes by the slot flags and not by the open counter, since the flags are what `give` looks at.
  bool full() const {
    for (int index = 0; index < slots; ++index) {
      if (!prefs().isSet(flagOf(index))) return false;
    }
    return true;
  }
};

namespace {

using M = CHEST_MNG;

// In these rows the two trailing switches, where given, are `magic` and then `keepsPanel`. The
// family names and owned marks build the stored keys, so changing one would lose track of what a
// player owns.
constexpr Chest kChest1{&M::randchest1, {"chest1"}, 25, "t", "chest1", &M::chest1locker};
constexpr Chest kChest2{&M::randchest2, {"chest2"}, 25, "t", "chest2", &M::chest2locker};
constexpr Chest kChest3{&M::randchest3, {"chest3"}, 25, "t", "chest3", &M::chest3locker};
constexpr Chest kChest4{&M::randchest4, {"chest4"}, 25, "t", "chest4", &M::chest4locker};
constexpr Chest kChest5{&M::randchest5, {"chest5"}, 25, "t", "chest5", &M::chest5locker};
constexpr Chest kChest6{&M::randchest6, {"chest6"}, 25, "t", "chest6", &M::chest6locker};
constexpr Chest kChest7{&M::randchest7, {"chest7", "chest8"}, 50, "t", "chest7", &M::chest7locker};
constexpr Chest kChest8{&M::randchest8, {"chest9", "chest10"}, 50, "t", "chest8", &M::chest8locker};
constexpr Chest kChest9{&M::randchest9, {"chest11"}, 50, "done", "chest9", &M::chest9locker, false, true};
constexpr Chest kChest10{&M::randchest10, {"chest12"}, 50, "done", "chest10", &M::chest10locker, false, true};
constexpr Chest kChest11{&M::randchest11, {"chest13"}, 50, "tx", "chest11", &M::chest11locker, false, true};
constexpr Chest kMagic{&M::randchestmagic, {"chestmagic"}, 10, "t", "chestmagic", &M::chestmagiclocker, true};
constexpr Chest kMagic2{
    &M::randchestmagic2, {"chestmagic2"}, 10, "donex", "chestmagic2", &M::chestmagic2locker, true};
constexpr Chest kWinter{&M::randchestwinter, {"chestwinter"}, 5, "t", "chestwinter", &M::chestwinterlocker};
constexpr Chest kSpring{&M::randchestspring, {"chestspring"}, 20, "t", "chestspring", &M::chestspringlocker};
constexpr Chest kSummer{&M::randchestsummer, {"chestsummer"}, 20, "t", "chestsummer", &M::chestsummerlocker};
constexpr Chest kAutumn{&M::randchestautumn, {"chestautumn"}, 20, "tm", "chestautumn", &M::chestautumnlocker};

constexpr const Chest* kChests[] = {&kChest1, &kChest2, &kChest3, &kChest4,  &kChest5, &kChest6,
                                    &kChest7, &kChest8, &kChest9, &kChest10, &kChest11, &kMagic,
                                    &kMagic2, &kWinter, &kSummer, &kSpring,  &kAutumn};

/// What a chest button passes, and what it costs.
struct Offer {
  std::string_view type;
  bool seasonal;  ///< Sold by `SEASONAL_CHEST`, else by `Gold_Chest`.
  bool forGems;
  int price;
  const Chest* chest;
};

// The type must match the text that a button passes. A chest may appear twice, once for each
// purse, as the summer chest does at 49 gems and 950 coins; both rows share its slots.
constexpr Offer kOffers[] = {
    {"goldch1", false, false, 500, &kChest1},   {"gemch1", false, true, 39, &kChest1},
    {"goldch2", false, false, 500, &kChest2},   {"gemch2", false, true, 39, &kChest2},
    {"goldch3", false, false, 850, &kChest3},   {"gemch3", false, true, 42, &kChest3},
    {"goldch4", false, false, 850, &kChest4},   {"gemch4", false, true, 42, &kChest4},
    {"goldch5", false, false, 1000, &kChest5},  {"gemch5", false, true, 42, &kChest5},
    {"gemch6", false, true, 42, &kChest6},      {"gemch7", false, true, 42, &kChest7},
    {"gemch8", false, true, 42, &kChest8},      {"gemmagic", true, true, 289, &kMagic},
    {"gemmagic2", true, true, 350, &kMagic2},   {"gemwinter", true, true, 29, &kWinter},
    {"gemspring", true, true, 49, &kSpring},    {"gemsummer", true, true, 49, &kSummer},
    {"goldsummer", true, false, 950, &kSummer}, {"gemch9", true, true, 42, &kChest9},
    {"gemch10", true, true, 42, &kChest10},     {"gemch11", true, true, 42, &kChest11},
    {"gemautumn", true, true, 49, &kAutumn},    {"goldautumn", true, false, 1250, &kAutumn},
};

/// A count text: what is left of one chest, or of a pair of 25-slot chests that share it.
struct Remaining {
  Ref<Text> CHEST_MNG::*text;
  int CHEST_MNG::*field;
  int total;
  std::array<std::string_view, 2> counters;
};

// A row with one counter leaves the second name empty, and the count skips it. For the first row,
// 10 and 5 opens leave 50 - 15 = 35.
constexpr Remaining kRemaining[] = {
    {&M::chest1counttxt, &M::e, 50, {"chest1", "chest2"}},
    {&M::chest2counttxt, &M::f, 50, {"chest3", "chest4"}},
    {&M::chest3counttxt, &M::g, 50, {"chest5", "chest6"}},
    {&M::chest4counttxt, &M::i, 50, {"chest7"}},
    {&M::chest5counttxt, &M::k, 50, {"chest8"}},
    {&M::chest6counttxt, &M::m, 50, {"chest9"}},
    {&M::chest7counttxt, &M::o, 50, {"chest10"}},
    {&M::chest8counttxt, &M::q, 50, {"chest11"}},
    {&M::chestmagiccounttxt, &M::d, 10, {"chestmagic"}},
    {&M::chestmagic2counttxt, &M::n, 10, {"chestmagic2"}},
    {&M::chestwintercounttxt, &M::h, 5, {"chestwinter"}},
    {&M::chestspringcounttxt, &M::j, 20, {"chestspring"}},
    {&M::chestsummercounttxt, &M::l, 20, {"chestsummer"}},
    {&M::chestautumncounttxt, &M::p, 20, {"chestautumn"}},
};

struct PictureList {
  std::string_view name;
  List<Picture> CHEST_MNG::*pictures;
};

// The names are matched against the `list` column of the reward table, so both have to change
// together.
constexpr PictureList kPictureLists[] = {
    {"wep", &M::rewimg_wep},       {"cloth", &M::rewimg_cloth},   {"glove", &M::rewimg_glove},
    {"helmet", &M::rewimg_helmet}, {"boot", &M::rewimg_boot},     {"pant", &M::rewimg_pant},
    {"cape", &M::rewimg_cape},     {"banner", &M::rewimg_banner}, {"hair", &M::rewimg_hair},
    {"rish", &M::rewimg_rish},     {"eye", &M::rewimg_eye},       {"gosh", &M::rewimg_gosh},
    {"damagh", &M::rewimg_damagh}, {"abro", &M::rewimg_abro},
};

constexpr std::string_view kLegendary = "legendary";
constexpr std::string_view kExcellent = "epic";

void showImage(const Ref<Image>& image, bool shown) { image->object().setActive(shown); }

}  // namespace

void CHEST_MNG::start() {
  OnStart();
  chestwinter->show();
}

void CHEST_MNG::OnStart() { c = prefs().get(keys::gems); }

void CHEST_MNG::update() {
  for (const Remaining& count : kRemaining) {
    // Wide, as a restored counter may hold any int.
    int64_t opened = 0;
    for (std::string_view counter : count.counters) {
      if (!counter.empty()) opened += prefs().get(keys::chestOpens(counter));
    }
    // Two counters at the largest int would put the result near -4.29 billion, so it is clamped
    // before it is narrowed to the int field.
    this->*count.field = static_cast<int>(std::clamp<int64_t>(count.total - opened, INT_MIN, INT_MAX));
    (this->*count.text)->setText(this->*count.field);
  }
  for (const Chest* chest : kChests) {
    // Lockers are only ever shown here, so they must start hidden in the scene.
    if (prefs().get(chest->opens()) >= chest->slots) (this->*chest->locker)->show();
  }
}

void CHEST_MNG::Gold_Chest(std::string_view type) { buy(Operation::Gold, type); }

void CHEST_MNG::SEASONAL_CHEST(std::string_view type) { buy(Operation::Seasonal, type); }

void CHEST_MNG::buy(Operation operation, std::string_view type) {
  // Both purses are read afresh because the whole amount is written back below; a stale field
  // would undo changes made elsewhere.
  b = prefs().get(keys::coins);
  c = prefs().get(keys::gems);
  // The operation has to fit as well as the name: "gemsummer" passed to `Gold_Chest` finds
  // nothing, and the call ends without a sound or a charge.
  const auto offer = std::ranges::find_if(kOffers, [&](const Offer& offer) {
    return offer.type == type && offer.seasonal == (operation == Operation::Seasonal);
  });
  if (offer == std::end(kOffers)) return;
  // A reference, so that taking the price also updates the field of the purse that pays.
  int& purse = offer->forGems ? c : b;
  const Chest& chest = *offer->chest;
  // A purse equal to the price is enough: 39 gems buy a chest at 39 and leave 0. A full chest is
  // refused here, so from here on there is a free slot for `give` to find.
  if (purse < offer->price || chest.full()) return error->play();

  lockpanel->show();
  // Only a starting point: if this slot is owned, `give` walks on from it.
  this->*chest.slotIndex = randomInt(0, chest.slots);
  give(chest);
  purse -= offer->price;
  prefs().set(offer->forGems ? keys::gems : keys::coins, purse);
  // This counter feeds the remaining count and the locker; the next one runs over all the chests.
  prefs().add(chest.opens());
  prefs().add(keys::chestsOpened);
  // Comes last, because the goals are judged on the stored counters raised just above.
  if (auto* tracker = find<Quest_track>()) tracker->OnstartQuestGeneral();
}

// Gives the first free slot at or after the chest's index, wrapping at the end. In a chest of 25
// with slots 23 and 24 owned, an index of 23 moves to 24, then to 0. If every slot is owned, it
// stops after one full round and gives nothing.
void CHEST_MNG::give(const Chest& chest) {
  // A reference to the component's field, which therefore ends on the slot that was given.
  int& index = this->*chest.slotIndex;
  // The giver methods use the field without a draw, so it may be out of range; then the panel is
  // reset and nothing is given.
  if (index < 0 || index >= chest.slots) return resetPanel(chest);
  for (int tried = 0; tried < chest.slots; ++tried) {
    resetPanel(chest);
    const FlagKey flag = chest.flagOf(index);
    if (!prefs().isSet(flag)) {
      const int family = index / chest.familySlots();
      // A slot with no row in the table shows no reward, yet is still marked owned below, so it is
      // used up like the others.
      if (const ChestReward* reward = chestReward(chest.families[family], index % chest.familySlots())) {
        open(chest, *reward);
      }
      prefs().setFlag(flag);
      return;
    }
    index = index + 1 == chest.slots ? 0 : index + 1;
  }
}

void CHEST_MNG::resetPanel(const Chest& chest) {
  // For chests 9 to 11 an open panel keeps its pictures and marker; `open` then changes only what
  // the new reward sets.
  if (chest.keepsPanel && basepanel->active()) return;
  basepanel->show();
  showImage(basepic, true);
  showImage(qualitypic, true);
  // The second picture belongs to pairs alone, so it is hidden until a reward asks for it.
  showImage(basepic1, false);
  legonly->setActive(chest.magic);
}

void CHEST_MNG::open(const Chest& chest, const ChestReward& reward) {
  textname->setText(reward.text);
  textnickname->setText(reward.word);
  // A title or tattoo has words only, so the picture and its quality backing are hidden and the
  // tint is left alone.
  if (!reward.pictured()) {
    showImage(basepic, false);
    showImage(qualitypic, false);
    return;
  }
  const auto list = std::ranges::find(kPictureLists, reward.list, &PictureList::name);
  // An unknown list name falls back to an empty list. The conditional yields a temporary, which
  // the const reference keeps alive to the end of the method.
  const List<Picture>& pictures = list == std::end(kPictureLists) ? List<Picture>{} : this->*list->pictures;
  basepic->picture = pictures[reward.picture];
  // The default of -1 means there is no second picture; 0 is a real element.
  if (reward.second >= 0) {
    basepic1->picture = pictures[reward.second];
    showImage(basepic1, true);
  }
  // Leaves before the marker is touched, so it stays as the reset left it.
  if (reward.quality.empty()) return showImage(qualitypic, false);
  qualitypic->color = tintOf(reward.quality);
  if (reward.quality == kLegendary) legonly->show();
  // In a magic chest the reset has already shown the marker, so a "rare" reward keeps it and only
  // "epic" takes it away. In the other chests a reset hides it and "legendary" brings it back.
  if (chest.magic && reward.quality == kExcellent) legonly->hide();
}

Color CHEST_MNG::tintOf(std::string_view quality) const {
  // Anything but the first four names gets the legendary colour, so a new quality code needs a
  // branch of its own here.
  const Color* colour = quality == "zayif"    ? &zayif
                        : quality == "mamoli" ? &mamoli
                        : quality == "rare"   ? &rare
                        : quality == "epic"   ? &epic
                                              : &legendary;
  // Uses the game's clock, not the moment of opening: a chest opened 0.5 seconds in gets a half
  // blend, and from one second on the full colour.
  return qualityTint(defcolor, *colour, gameTime().now());
}

// The givers hand out a slot from the index as it stands, without a draw, a price or a change to
// the open counters.
void CHEST_MNG::Chest1_giver() { give(kChest1); }
void CHEST_MNG::Chest2_giver() { give(kChest2); }
void CHEST_MNG::Chest3_giver() { give(kChest3); }
void CHEST_MNG::Chest4_giver() { give(kChest4); }
void CHEST_MNG::Chest5_giver() { give(kChest5); }
void CHEST_MNG::Chest6_giver() { give(kChest6); }
void CHEST_MNG::Chest7_giver() { give(kChest7); }
void CHEST_MNG::Chest8_giver() { give(kChest8); }
void CHEST_MNG::Chest9_giver() { give(kChest9); }
void CHEST_MNG::Chest10_giver() { give(kChest10); }
void CHEST_MNG::Chest11_giver() { give(kChest11); }
void CHEST_MNG::Chestmagic_giver() { give(kMagic); }
void CHEST_MNG::Chestmagic2_giver() { give(kMagic2); }
void CHEST_MNG::Chestwinter_giver() { give(kWinter); }
void CHEST_MNG::Chestspring_giver() { give(kSpring); }
void CHEST_MNG::ChestSummer_giver() { give(kSummer); }
void CHEST_MNG::ChestAutumn_giver() { give(kAutumn); }

}  // namespace shabgard

/*
 * Defines the layout of the backup record: which preference each value belongs to, under what
 * field name and at which place. `makeFields` writes it down once as a table, and `recordFields`
 * hands out that one table to the upload, the restore and the leaderboards. The lookups below
 * search it by list, name or key. `Record` turns its numbers into text and back in the same order.
 */
#include "online/protocol/record_format.h"

#include <algorithm>
#include <stdexcept>

#include "keys/appearance.h"
#include "keys/flow.h"
#include "keys/progression.h"
#include "keys/rewards.h"
#include "keys/world.h"
#include "online/protocol/plain_text.h"

namespace shabgard::protocol {
namespace {

using Names = std::vector<std::string>;

/// The keys of `of(i)` for i from first to last.
template <class Of>
Names numbered(int first, int last, Of of) {
  // Both ends are included, so 0 to 24 gives 25 names.
  Names names;
  for (int i = first; i <= last; ++i) names.emplace_back(of(i).name());
  return names;
}

Names named(std::initializer_list<KeyName> keys) {
  Names names;
  for (const KeyName& key : keys) names.emplace_back(key.name());
  return names;
}

// Places that no preference fills. They are sent empty and skipped on restore, but they count
// towards the length that a list must have.
Names blanks(size_t count) { return Names(count); }

Names slotsOf(const KeyName& family, int first, int last) {
  return numbered(first, last, [&](int slot) { return keys::chestSlotHeld(family.name(), slot); });
}

// Chest after chest, 25 slots each, 250 names in all: slot 4 of chest 3 is at 2 * 25 + 4 = 54.
Names firstTenChests() {
  Names names;
  for (int chest = 1; chest <= 10; ++chest) {
    const Names slots = slotsOf(keys::numberedChest(chest), 0, 24);
    names.insert(names.end(), slots.begin(), slots.end());
  }
  return names;
}

IntKey opensOf(const KeyName& family) { return keys::chestOpens(family.name()); }

// Three names for each of seven parts, 21 in all. The order of the parts belongs to the layout:
// the brows come third, so their item 1 is at 2 * 3 + 1 = 7.
Names boughtFaceParts() {
  Names names;
  for (const keys::FacePart& part :
       {keys::nose, keys::beard, keys::brows, keys::hair, keys::eyes, keys::ears, keys::tattoo}) {
    const Names bought = numbered(0, 2, [&](int sold) { return part.bought(sold); });
    names.insert(names.end(), bought.begin(), bought.end());
  }
  return names;
}

// Collects the fields in upload order. Numbers and lists are counted apart, because `index` is a
// place in `Record::numbers` or in `Record::lists`, not in this table. So "bundlebuy", the 48th
// field, is number 44, as three lists come before it.
class FieldTable {
 public:
  void number(const std::string& name, const KeyName& key) {
    fields.push_back({name, false, {std::string(key.name())}, numberCount_++});
  }
  /// Fields named as the key that they carry.
  void numbers(std::initializer_list<KeyName> keys) {
    for (const KeyName& key : keys) number(std::string(key.name()), key);
  }
  // Strings the runs together into one list of keys; a key's place is the sum of the lengths
  // before it plus its own offset.
  void list(const std::string& name, const std::vector<Names>& runs) {
    fields.push_back({name, true, {}, listCount_++});
    Names& keys = fields.back().keys;
    for (const Names& run : runs) keys.insert(keys.end(), run.begin(), run.end());
  }

  std::vector<RecordField> fields;

 private:
  size_t numberCount_ = 0, listCount_ = 0;
};

// The order here is the format. Values in a list carry no names, so adding, removing or moving one
// shifts all that follow, and a list uploaded before such a change would be restored under the
// wrong keys.
std::vector<RecordField> makeFields() {
  using namespace keys;
  FieldTable table;
  table.number("coin", coins);
  table.numbers({heroLevel});
  table.number("gem", gems);
  table.numbers({bestScore, hair.chosen, beard.chosen, eyes.chosen, brows.chosen, nose.chosen, ears.chosen,
                 tattoo.chosen, skinTone});
  table.numbers({skillPoints, profileBanner, playerTitle, kills});
  table.number("endeadcountsurv", hordeKills);
  table.numbers({challengesDone});
  for (int chest = 1; chest <= 10; ++chest) table.numbers({opensOf(numberedChest(chest))});
  table.numbers({opensOf(magicChest)});
  for (int skill = 0; skill <= 14; ++skill) table.numbers({skillLevel(skill)});
  // 250 + 10 + 50 + 50 = 360 values; the slots of chest 12 begin at 260 and those of chest 13 at
  // 310.
  table.list("chestopen", {
                              firstTenChests(),
                              slotsOf(magicChest, 0, 9),
                              slotsOf(numberedChest(12), 0, 49),
                              slotsOf(numberedChest(13), 0, 49),
                          });
  // 5 + 12 + 21 + 121 values and a blank, 160 in all. Because of the blank the joined text ends in
  // a comma, and a reply without that comma is one value short.
  table.list("LVLBUY", {
                           numbered(1, 5, levelPack),
                           numbered(1, 12, seasonChallengeDone),
                           numbered(0, 20, generalAchievement),
                           numbered(0, 120, killAchievement),
                           blanks(1),
                       });
  const auto level = [](int number) { return levelUnlocked(number); };
  // 152 values. The levels 18, 25 and 32 have no place, so level 17 is at 66 and level 19 at 67.
  // `BoardRow` finds the colours and helmet settings by their keys in this same list.
  table.list("BUNDLE", {
                           numbered(0, 20, bundleBought),
                           blanks(30),
                           numbered(2, 17, level),
                           numbered(19, 24, level),
                           numbered(26, 31, level),
                           numbered(1, 4, sideMissionUnlocked),
                           numbered(33, 38, level),
                           boughtFaceParts(),
                           named({hairColor, beardColor, eyeColor, earColor, browColor, tattooColor}),
                           named({helmetOnLeaderboard, hairUnderHelmet}),
                           numbered(0, 2, [](int channel) { return helmet.color(channel); }),
                           named({allHiddenItems}),
                           numbered(0, 29, hordeMilestone),
                       });
  table.number("bundlebuy", bundlesBought);
  table.numbers(
      {helmet.model(), opensOf(winterChest), opensOf(springChest), opensOf(summerChest), dailyRewardStep});
  table.number("season_global", bestRushScore);
  table.numbers({hordeWaves, prestige});
  // Has no key, so nothing is read or stored for it, yet it takes up number 53; without it, the
  // numbers after it would move down by one.
  table.number("reserved", KeyName{});
  // 5 + 20 + 5 + 50 + 10 + 20 + 14 = 124 values.
  table.list("SEASONAL", {
                             slotsOf(winterChest, 0, 4),
                             slotsOf(springChest, 0, 19),
                             slotsOf(summerChest, 0, 4),
                             slotsOf(numberedChest(11), 0, 49),
                             slotsOf(secondMagicChest, 0, 9),
                             slotsOf(autumnChest, 0, 19),
                             numbered(0, 13, firstEventReward),
                         });
  table.numbers({opensOf(numberedChest(11)), opensOf(secondMagicChest), opensOf(autumnChest),
                 pastEventRewardsTaken(1)});
  return table.fields;
}

template <class Test>
const RecordField& fieldWhere(Test test) {
  const auto found = std::ranges::find_if(recordFields(), test);
  // The table is fixed, so a failed search is a mistake in the calling code and not something a
  // reply can cause.
  if (found == recordFields().end()) throw std::logic_error("the backup record has no such field");
  return *found;
}

}  // namespace

const std::vector<RecordField>& recordFields() {
  // Made on the first call and kept until the program ends, so references to its fields stay
  // valid.
  static const std::vector<RecordField> fields = makeFields();
  return fields;
}

// `list` counts lists only: 0 is "chestopen", 2 is "BUNDLE".
const RecordField& listField(size_t list) {
  return fieldWhere([&](const RecordField& field) { return field.isList && field.index == list; });
}

// Takes the field's name, which may differ from its key: the coins are found as "coin".
size_t numberIndex(std::string_view name) {
  return fieldWhere([&](const RecordField& field) { return !field.isList && field.name == name; }).index;
}

const RecordField& numberField(const IntKey& key) {
  return fieldWhere([&](const RecordField& field) { return !field.isList && field.keys[0] == key.name(); });
}

std::string Record::numbersText() const {
  Values values;
  for (int value : numbers) values.push_back(std::to_string(value));
  // Separators stand only between the numbers: 1, 2 and 3 become "1;2;3".
  return join(values, kRowEnd);
}

bool Record::readNumbers(const std::vector<std::string>& values) {
  // More values than needed are accepted, such as the empty one that a closing `;` leaves behind.
  if (values.size() < kNumberCount) return false;
  // Read into a copy first, so a bad value halfway leaves the record's numbers as they were.
  std::array<int, kNumberCount> read{};
  for (size_t i = 0; i < kNumberCount; ++i) {
    const std::optional<int> value = integerOf(values[i]);
    if (!value) return false;
    read[i] = *value;
  }
  numbers = read;
  return true;
}

}  // namespace shabgard::protocol

/*
 * Turns one line of a leaderboard reply into a `BoardRow`, or into nothing if a part is missing or
 * a number can't be read. The line's own fields give the name, score and piece indices; one of
 * them is a whole comma-separated look list, from which `readLook` takes the colours and the
 * helmet settings. Indices are not checked against the pictures here.
 */
#include "online/boards/board_row.h"

#include <algorithm>

#include "keys/appearance.h"
#include "online/protocol/plain_text.h"
#include "online/protocol/record_format.h"

namespace shabgard {

using namespace protocol;

namespace {

constexpr int kNamePlace = 0, kScorePlace = 1, kLookListPlace = 6, kPrestigePlace = 14;
constexpr std::pair<int, int BoardRow::*> kNumberPlaces[] = {
    {2, &BoardRow::title}, {3, &BoardRow::banner},  {4, &BoardRow::skinTone}, {5, &BoardRow::hair},
    {7, &BoardRow::beard}, {8, &BoardRow::eyes},    {9, &BoardRow::brows},    {10, &BoardRow::nose},
    {11, &BoardRow::ear},  {12, &BoardRow::helmet}, {13, &BoardRow::tattoo},
};

// The place comes from the record's table, so it follows that layout by itself. In the present
// table `hairColor` is at 110 and `helmetOnLeaderboard` at 116.
int placeInLookList(const KeyName& key) {
  const std::vector<std::string>& names = listField(kBundleList).keys;
  return static_cast<int>(std::ranges::find(names, key.name()) - names.begin());
}

bool readLook(BoardRow& row, bool hairRule) {
  const Values look = valuesOf(row.lookList, kListSeparator);
  bool complete = true;
  // Notes a missing place and lets the reading go on; the caller refuses the row at the end.
  const auto valueOf = [&](const KeyName& key) {
    const int place = placeInLookList(key);
    complete &= look.has(place);
    return look[place];
  };
  row.hairColor = valueOf(keys::hairColor);
  row.beardColor = valueOf(keys::beardColor);
  row.eyeColor = valueOf(keys::eyeColor);
  row.earColor = valueOf(keys::earColor);
  row.browColor = valueOf(keys::browColor);
  row.tattooColor = valueOf(keys::tattooColor);
  row.wearsHelmet = valueOf(keys::helmetOnLeaderboard) == "t";
  if (hairRule && row.wearsHelmet && valueOf(keys::hairUnderHelmet) == "t") row.hair = keys::kHairUnderHelmet;
  return complete;
}

}  // namespace

std::optional<BoardRow> BoardRow::parse(std::string_view text, bool hairRule) {
  const Values fields = valuesOf(text, kFieldSeparator);
  if (!fields.has(kPrestigePlace)) return std::nullopt;

  BoardRow row;
  row.name = shownPart(fields[kNamePlace]);
  row.score = shownPart(fields[kScorePlace]);
  row.lookList = fields[kLookListPlace];
  row.prestige = shownPart(fields[kPrestigePlace]);
  for (const auto& [place, member] : kNumberPlaces) {
    const std::optional<int> number = integerOf(fields[place]);
    if (!number) return std::nullopt;
    row.*member = *number;
  }
  // Must follow the loop above, which sets `row.hair` from the line; `readLook` may replace it.
  if (!readLook(row, hairRule)) return std::nullopt;
  return row;
}

}  // namespace shabgard

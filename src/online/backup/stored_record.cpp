/*
 * Copies the backup record between the preference store and its wire form, in both directions. The
 * field table from `recordFields()` drives it, so the order of values is decided there and not
 * here. Going out, `recordInStore` fills a record, `formOf` lays it out for the upload, and
 * `digestOf` reduces that form to a number to compare. Coming back, `storeNumbers` and `storeList`
 * write a reply's values under the same keys.
 */
#include "online/backup/stored_record.h"

#include <algorithm>

#include "keys/appearance.h"
#include "keys/rewards.h"
#include "platform/store/preferences.h"

namespace shabgard {

using namespace protocol;

Record recordInStore() {
  Record record;
  for (const RecordField& field : recordFields()) {
    if (field.isList) {
      Values values;
      values.reserve(field.keys.size());
      // A place without a key still sends an empty value; leaving it out would shift every later
      // value of the list.
      for (const std::string& key : field.keys)
        values.push_back(key.empty() ? "" : prefs().get(StringKey{key}));
      record.lists[field.index] = join(values, kListSeparator);
    } else if (!field.keys[0].empty()) {
      record.numbers[field.index] = prefs().get(IntKey{field.keys[0]});
    }
  }
  return record;
}

Form formOf(const std::string& account, const Record& record) {
  Form form = {{kNameField, account}};
  for (const RecordField& field : recordFields()) {
    form.emplace_back(field.name,
                      field.isList ? record.lists[field.index] : toText(record.numbers[field.index]));
  }
  return form;
}

// FNV-1a, which is the same on every machine and in every build.
std::string digestOf(const Form& form) {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const auto& [name, value] : form) {
    // The end mark keeps neighbours apart: "1", "23" and "12", "3" would otherwise hash alike.
    for (const unsigned char byte : value + kRowEnd) hash = (hash ^ byte) * 0x100000001b3;
  }
  return std::to_string(hash);
}

void storeNumbers(const Record& record) {
  // A spoilt reply must not leave the player in debt.
  const auto isPurse = [](std::string_view key) {
    return key == keys::coins.name() || key == keys::gems.name() || key == keys::skillPoints.name();
  };
  for (const RecordField& field : recordFields()) {
    const bool onlyShown =
        field.keys[0] == keys::profileBanner.name() || field.keys[0] == keys::playerTitle.name();
    if (field.isList || onlyShown || field.keys[0].empty()) continue;
    const int number = record.numbers[field.index];
    // Only the purses are raised to zero: -5 coins are stored as 0, while any other number is
    // stored as it came.
    prefs().set(IntKey{field.keys[0]}, isPurse(field.keys[0]) ? std::max(number, 0) : number);
  }
}

bool storeList(RecordList list, const Values& values) {
  const std::vector<std::string>& keys = listField(list).keys;
  // Counted before the first write, so a short reply can't leave a list half restored. Surplus
  // values are ignored.
  if (values.size() < keys.size()) return false;
  for (size_t place = 0; place < keys.size(); ++place) {
    if (!keys[place].empty()) prefs().set(StringKey{keys[place]}, values.at(place));
  }
  return true;
}

}  // namespace shabgard

#include "online/protocol/record_format.h"

#include <algorithm>
#include <stdexcept>

#include "online/protocol/plain_text.h"

namespace shabgard::protocol {
namespace {

using Names = std::vector<std::string>;

Names numbered(const std::string& stem, int first, int last, const std::string& ending = "") {
  Names names;
  for (int i = first; i <= last; ++i) names.push_back(stem + std::to_string(i) + ending);
  return names;
}

Names blanks(size_t count) { return Names(count); }

Names firstTenChests() {
  Names names;
  for (const std::string& chest : numbered("chest", 1, 10, "_item")) {
    for (const std::string& slot : numbered(chest, 0, 24)) names.push_back(slot);
  }
  return names;
}

class FieldTable {
 public:
  void number(const std::string& name, const std::string& key) {
    fields.push_back({name, false, {key}, numberCount_++});
  }
  /// Fields that carry the key of their own name.
  void numbers(const Names& names) {
    for (const std::string& name : names) number(name, name);
  }
  void list(const std::string& name, const std::vector<Names>& runs) {
    fields.push_back({name, true, {}, listCount_++});
    Names& keys = fields.back().keys;
    for (const Names& run : runs) keys.insert(keys.end(), run.begin(), run.end());
  }

  std::vector<RecordField> fields;

 private:
  size_t numberCount_ = 0, listCount_ = 0;
};

std::vector<RecordField> makeFields() {
  FieldTable table;
  table.number("coin", "coin_yb");
  table.number("levelup", "levelup");
  table.number("gem", "gem_yb");
  table.numbers({"highscore", "hair", "rish", "eye", "abro", "nose", "gosh", "tatto", "skin_cl"});
  table.numbers({"skill", "banner", "nickname", "endeadcount"});
  table.number("endeadcountsurv", "endeadcountsurvival");
  table.number("chal_done", "chal_done");
  table.numbers(numbered("chest", 1, 10, "_item"));
  table.number("chestmagic_item", "chestmagic_item");
  table.numbers(numbered("skill", 0, 14));
  table.list("chestopen", {
                              firstTenChests(),
                              numbered("chestmagic_item", 0, 9),
                              numbered("chest12_item", 0, 49),
                              numbered("chest13_item", 0, 49),
                          });
  table.list("LVLBUY", {
                           numbered("BUYLVL", 1, 5),
                           numbered("season_chal", 1, 12, "_done"),
                           numbered("qs_g", 0, 20),
                           numbered("qs_k", 0, 120),
                           blanks(1),
                       });
  table.list("BUNDLE", {
                           numbered("bundle_bought", 0, 20),
                           blanks(30),
                           numbered("level", 2, 17),
                           numbered("level", 19, 24),
                           numbered("level", 26, 31),
                           numbered("levelside", 1, 4),
                           numbered("level", 33, 38),
                           numbered("damagh_buy", 0, 2),
                           numbered("rish_buy", 0, 2),
                           numbered("abro_buy", 0, 2),
                           numbered("hair_buy", 0, 2),
                           numbered("eye_buy", 0, 2),
                           numbered("gosh_buy", 0, 2),
                           numbered("tatto_buy", 0, 2),
                           {"hair_cl", "rish_cl", "eye_cl", "ear_cl", "abro_cl", "tatto_cl"},
                           Names{"helmet_lead", "hair_def"},
                           numbered("helm_cl", 0, 2),
                           {"collectall"},
                           numbered("horde_rew", 0, 29),
                       });
  table.number("bundlebuy", "bundleboughtcount");
  table.numbers({"helmet", "chestwinter_item", "chestspring_item", "chestsummer_item", "rewnumber"});
  table.number("season_global", "highscorerush");
  table.numbers({"horde_level", "prestige"});
  table.number("reserved", "");
  table.list("SEASONAL", {
                             numbered("chestwinter_item", 0, 4),
                             numbered("chestspring_item", 0, 19),
                             numbered("chestsummer_item", 0, 4),
                             numbered("chest11_item", 0, 49),
                             numbered("chestmagic2_item", 0, 9),
                             numbered("chestautumn_item", 0, 19),
                             numbered("event1_", 0, 13),
                         });
  table.numbers({"chest11_item", "chestmagic2_item", "chestautumn_item", "finalrew_event1"});
  return table.fields;
}

template <class Test>
const RecordField& fieldWhere(Test test) {
  const auto found = std::ranges::find_if(recordFields(), test);
  if (found == recordFields().end()) throw std::logic_error("the backup record has no such field");
  return *found;
}

}  // namespace

const std::vector<RecordField>& recordFields() {
  static const std::vector<RecordField> fields = makeFields();
  return fields;
}

const RecordField& listField(size_t list) {
  return fieldWhere([&](const RecordField& field) { return field.isList && field.index == list; });
}

size_t numberIndex(std::string_view name) {
  return fieldWhere([&](const RecordField& field) { return !field.isList && field.name == name; }).index;
}

std::string Record::numbersText() const {
  Values values;
  for (int value : numbers) values.push_back(std::to_string(value));
  return join(values, kRowEnd);
}

bool Record::readNumbers(const std::vector<std::string>& values) {
  if (values.size() < kNumberCount) return false;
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

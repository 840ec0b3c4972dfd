#include "online/protocol/record_format.h"

#include <string>
#include <vector>

#include "platform/content/files.h"
#include "support/game_test.h"

namespace shabgard {
namespace {

using namespace protocol;
using BackupRecord = GameTest;

// Peers and stored backups know the record by its form names and by the place of every key in it. The
// record names the game's own keys, so a key that is renamed, dropped or moved changes it: this fails then,
// with the field and the place, until the stored table says that the change was meant.
TEST_F(BackupRecord, CarriesEveryStoredKeyInItsPlace) {
  const Node& stored = loadContent("tables/backup_record.yaml");
  const std::vector<RecordField>& fields = recordFields();
  ASSERT_EQ(fields.size(), stored.items().size())
      << "the record has a field more or less than stored backups";

  size_t numbers = 0, lists = 0;
  for (size_t i = 0; i < fields.size(); ++i) {
    const RecordField& field = fields[i];
    const auto& [name, keys] = stored.items()[i].entries().front();
    EXPECT_EQ(field.name, name) << "field " << i;
    ASSERT_EQ(field.isList, keys.isList()) << field.name;
    EXPECT_EQ(field.index, field.isList ? lists++ : numbers++) << field.name;

    std::vector<std::string> expected;
    for (const Node& key : keys.isList() ? keys.items() : Node::Items{keys}) expected.push_back(key.text());
    ASSERT_EQ(field.keys.size(), expected.size()) << field.name << " carries a key more or less";
    for (size_t place = 0; place < expected.size(); ++place)
      EXPECT_EQ(field.keys[place], expected[place]) << field.name << ", place " << place;
  }
  EXPECT_EQ(numbers, kNumberCount);
  EXPECT_EQ(lists, size_t{kListCount});
}

// The server and the game find a number by the key that it carries.
TEST_F(BackupRecord, FindsANumberByItsKey) {
  Record record;
  record.numbers[numberIndex("season_global")] = 8;
  EXPECT_EQ(record.number(IntKey{"highscorerush"}), 8);
  EXPECT_THROW(numberIndex(IntKey{"no_such_key"}), std::logic_error);
}

}  // namespace
}  // namespace shabgard

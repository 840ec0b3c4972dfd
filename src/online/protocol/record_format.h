#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/key.h"

/// The cloud backup record: which preference keys travel, under which form names and in which order. Upload,
/// restore and the server all read this one table. Stored records and peers rely on every form name and
/// every position in it; the keys are the game's own, so a key that is renamed travels under its new name.
namespace shabgard::protocol {

inline constexpr const char* kNameField = "username";
inline constexpr size_t kNumberCount = 58;

enum RecordList : size_t { kChestList, kPackList, kBundleList, kSeasonalList, kListCount };

struct RecordField {
  std::string name;               ///< In the form.
  bool isList = false;            ///< A comma list of string keys; otherwise one integer key.
  std::vector<std::string> keys;  ///< An empty name holds a place that carries nothing.
  size_t index = 0;               ///< Among the numbers, or among the lists.
};

/// The fields that follow the account name, in the order in which they are sent.
const std::vector<RecordField>& recordFields();
const RecordField& listField(size_t list);
/// The place among the numbers of the field with this form name.
size_t numberIndex(std::string_view name);
/// The number field that carries this key.
const RecordField& numberField(const IntKey& key);
inline size_t numberIndex(const IntKey& key) { return numberField(key).index; }

/// The values of one record.
struct Record {
  std::array<int, kNumberCount> numbers{};
  std::array<std::string, kListCount> lists;

  int number(std::string_view name) const { return numbers[numberIndex(name)]; }
  int number(const IntKey& key) const { return numbers[numberIndex(key)]; }
  /// The numbers as the first restore reply has them.
  std::string numbersText() const;
  /// Takes the numbers from the values of such a reply. Changes nothing and is false if any is unusable.
  bool readNumbers(const std::vector<std::string>& values);
};

}  // namespace shabgard::protocol

/*
 * Parses a URL-encoded body into named fields and turns them into a backup record. The constructor
 * splits and decodes, `operator[]` refuses a field that is absent, and `record` goes through the
 * known record fields and checks each one's form. Whatever does not fit leaves as a 400 refusal,
 * so a record that is returned has every field filled in.
 */
#include "server/posted_form.h"

#include <algorithm>
#include <charconv>

#include "keys/progression.h"
#include "online/protocol/plain_text.h"
#include "server/account_name.h"

namespace shabgard::server {
namespace {

using namespace protocol;

constexpr size_t kLongestListValue = 24;

[[noreturn]] void malformed(const std::string& why) { throw Refusal{400, "malformed request: " + why}; }

std::string decoded(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      plain += text[i] == '+' ? ' ' : text[i];
      continue;
    }
    // At the end of the text this view is shorter than two characters, or empty, and the length
    // test below refuses it.
    const std::string_view digits = text.substr(i + 1, 2);
    unsigned char byte = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr;
    // Parsing stops at the first character that is not a hex digit. `%41` uses two and gives `A`;
    // `%4` and `%4z` use one and are refused.
    if (end - digits.data() != 2) malformed("a broken escape");
    plain += static_cast<char>(byte);
    i += 2;
  }
  return plain;
}

void checkList(const RecordField& field, const std::string& list) {
  const std::vector<std::string> values = valuesOf(list, kListSeparator);
  if (values.size() != field.keys.size()) malformed(field.name + " has the wrong number of values");
  for (const std::string& value : values) {
    if (value.size() > kLongestListValue || !isPlainValue(value)) malformed(field.name + " has a bad value");
  }
}

}  // namespace

bool isPlainValue(std::string_view text) {
  // Taking the byte as unsigned keeps the bytes of multi-byte UTF-8 characters, 0x80 and up, from
  // counting as below a space.
  const auto forbidden = [](unsigned char byte) {
    return byte < ' ' || byte == 0x7F || byte == kRowEnd || byte == kFieldSeparator ||
           byte == kListSeparator || byte == kPairSeparator;
  };
  return decodedUtf8(text) && std::ranges::none_of(text, forbidden);
}

PostedForm::PostedForm(std::string_view body) {
  for (const std::string& field : valuesOf(body, '&')) {
    const std::vector<std::string> pair = valuesOf(field, '=');
    if (pair.size() != 2) malformed("not a form");
    // Decoding comes after the splitting, so an escaped `&` or `=` stays part of its value.
    // `emplace` does not replace an existing entry, which is how a repeated name shows.
    if (!fields_.emplace(decoded(pair[0]), decoded(pair[1])).second) malformed("a field comes twice");
  }
}

const std::string& PostedForm::operator[](const std::string& name) const {
  const auto found = fields_.find(name);
  if (found == fields_.end()) malformed(name + " is missing");
  return found->second;
}

Record PostedForm::record() const {
  Record record;
  for (const RecordField& field : recordFields()) {
    const std::string& text = (*this)[field.name];
    if (field.isList) {
      checkList(field, text);
      record.lists[field.index] = text;
    } else {
      const std::optional<int> number = integerOf(text);
      if (!number) malformed(field.name + " is not an integer");
      record.numbers[field.index] = *number;
    }
  }
  if (record.number(keys::heroLevel) < 1) malformed("levelup is below 1");  // It would read back as "no record".
  return record;
}

}  // namespace shabgard::server

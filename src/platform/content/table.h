#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/content/files.h"
#include "platform/content/reading.h"

namespace shabgard {

/// The rows of `content/tables/<name>.yaml`, which scenes can repeat over as well. `Row` exposes
/// every column. Keep the result in a static: each call reads the rows anew.
template <class Row>
List<Row> table(std::string_view name) {
  return loadNamed("table", "tables", Node(std::string(name))).as<List<Row>>();
}

namespace detail {

/// Fails on each exposed field that `numbers` leaves out.
struct EveryFieldGiven {
  const Node& numbers;
  template <auto>
  void member(const char* field) {
    numbers.required(field);
  }
};

}  // namespace detail

/// The group `group` of the tuning table `content/tables/<name>.yaml`, a map of groups of the numbers that a
/// designer tunes. Every field that `Tuning` exposes must be given: the table is each number's one home, so a
/// number left out is an error rather than a default. Keep the result in a static, as with `table`.
template <class Tuning>
Tuning tuning(std::string_view name, std::string_view group) {
  const Node file = loadNamed("table", "tables", Node(std::string(name)));
  const Node& numbers = file.required(group);
  Tuning value = numbers.as<Tuning>();  // a misspelt number first, with the nearest name
  detail::EveryFieldGiven given{numbers};
  Tuning::template expose<Tuning>(given);
  return value;
}

}  // namespace shabgard

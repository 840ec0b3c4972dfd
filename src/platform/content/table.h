#pragma once

#include "platform/content/files.h"
#include "platform/content/reading.h"

namespace shabgard {

/// The rows of `content/tables/<name>.yaml`, which scenes can repeat over as well. `Row` exposes
/// every column. Keep the result in a static: each call reads the rows anew.
template <class Row>
List<Row> table(std::string_view name) {
  return loadNamed("table", "tables", Node(std::string(name))).as<List<Row>>();
}

}  // namespace shabgard

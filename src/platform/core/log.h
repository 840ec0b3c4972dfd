#pragma once

#include <cstdio>
#include <string_view>

namespace shabgard {

/// Writes one line of the debug log, to standard error. Safe on any thread.
inline void log(std::string_view line) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace shabgard

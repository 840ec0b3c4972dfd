#pragma once

#include <string_view>

namespace shabgard {

/// What the button of one of a list's entries says: "selected" on the chosen one, "select" on the others.
constexpr std::string_view selectionLabel(bool chosen) { return chosen ? "انتخاب شده" : "انتخاب"; }

}  // namespace shabgard

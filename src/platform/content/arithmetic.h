#pragma once

#include <functional>
#include <string_view>

#include "platform/content/node.h"

namespace shabgard {

/// Works out `+ - * / // %`, comparisons (giving 1 or 0) and brackets over numbers and named values.
/// `//` divides and rounds down. A malformed expression fails at `where`.
double calculate(std::string_view expression, const std::function<double(std::string_view)>& valueOf,
                 const Node& where);

/// How many characters at the start of `text` form a name.
std::size_t nameLength(std::string_view text);

}  // namespace shabgard

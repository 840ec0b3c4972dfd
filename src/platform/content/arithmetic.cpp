/*
 * Expressions are worked out while they are read, with no tree in between. Each level calls the
 * next tighter one for its operands, from comparison through sum and product to operand, and a
 * bracket starts again at comparison. All levels consume the same `rest`, so whatever is left at
 * the end is text that no level could use.
 */
#include "platform/content/arithmetic.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "platform/core/strings.h"

namespace shabgard {
namespace {

/// A recursive-descent reader, one function a level of precedence.
struct Calculation {
  std::string_view rest;
  const std::function<double(std::string_view)>& valueOf;
  const Node& where;

  // Trims `rest` even when the sign does not match. The readers rely on this: `operand` tries two
  // signs before it looks for a name or number, and blanks at the end are gone before `calculate`
  // checks for leftovers.
  bool take(std::string_view sign) {
    rest = trim(rest);
    if (!rest.starts_with(sign)) return false;
    rest.remove_prefix(sign.size());
    return true;
  }

  // Takes one comparison at most: `1 < 2 < 3` leaves `< 3` unread, which `calculate` refuses. The
  // two-character signs are tried first, as `<` would otherwise match the start of `<=` and leave
  // the `=` behind.
  double comparison() {
    const double left = sum();
    if (take("==")) return left == sum();
    if (take("!=")) return left != sum();
    if (take("<=")) return left <= sum();
    if (take(">=")) return left >= sum();
    if (take("<")) return left < sum();
    if (take(">")) return left > sum();
    return left;
  }

  double sum() {
    for (double value = product();;) {
      if (take("+")) {
        value += product();
      } else if (take("-")) {
        value -= product();
      } else {
        return value;
      }
    }
  }

  double product() {
    for (double value = operand();;) {
      if (take("*")) {
        // Folding into `value` groups from the left, so `12 / 3 * 2` is 8. `//` has to be tried
        // before `/`, which would match its first half.
        value *= operand();
      } else if (take("//")) {
        value = std::floor(value / operand());
      } else if (take("/")) {
        value /= operand();
      } else if (take("%")) {
        // The result takes the sign of the left side: `-7 % 3` is -1, whereas `-7 // 3` rounds
        // down to -3.
        value = std::fmod(value, operand());
      } else {
        return value;
      }
    }
  }

  double operand() {
    if (take("-")) return -operand();
    if (take("(")) {
      const double value = comparison();
      if (!take(")")) where.fail("a bracket is not closed");
      return value;
    }
    // Names go before numbers, so `inf` and `nan` are looked up through `valueOf` and not read as
    // numbers.
    if (const std::size_t length = nameLength(rest)) {
      const double value = valueOf(rest.substr(0, length));
      rest.remove_prefix(length);
      return value;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error != std::errc{}) where.fail(concat("expected a number or a name at '", rest, "'"));
    rest.remove_prefix(end - rest.data());
    return value;
  }
};

}  // namespace

double calculate(std::string_view expression, const std::function<double(std::string_view)>& valueOf,
                 const Node& where) {
  Calculation calculation{expression, valueOf, where};
  const double value = calculation.comparison();
  // Catches leftovers such as the `x` of `2x`, and results such as `1 / 0`.
  if (!calculation.rest.empty() || !std::isfinite(value))
    where.fail(concat("cannot work out '", expression, "'"));
  return value;
}

std::size_t nameLength(std::string_view text) {
  const auto fits = [&](std::size_t i) {
    const auto letter = static_cast<unsigned char>(text[i]);
    return letter == '_' || std::isalpha(letter) || (i > 0 && std::isdigit(letter));
  };
  std::size_t length = 0;
  while (length < text.size() && fits(length)) ++length;
  return length;
}

}  // namespace shabgard

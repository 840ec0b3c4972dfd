/*
 * Turns the text of a condition into alternatives of terms, and tests them against the parameters.
 * Reading adds each name to the controller's names, so a term holds an index and a limit instead
 * of text. `match` finds the first alternative whose terms all pass, and both `holds` and
 * `useUpTriggers` rest on it.
 */
#include "platform/animation/parameters.h"

#include <algorithm>

#include "platform/core/strings.h"

namespace shabgard {
namespace {

struct Comparison {
  std::string_view sign;
  bool below, equal, above;
};
// Signs are tried in this order, so those of two characters must come first: `<` would also be
// found in `<=` and leave `= 3` as the number.
constexpr Comparison kComparisons[] = {{"<=", true, true, false},  {">=", false, true, true},
                                       {"==", false, true, false}, {"!=", true, false, true},
                                       {"<", true, false, false},  {">", false, false, true}};

}  // namespace

ParameterTest::ParameterTest(const Node& text, ParameterNames& names) {
  for (const std::string_view alternative : split(text.text(), '|')) {
    Alternative& terms = alternatives_.emplace_back();
    // An alternative without terms passes, as `all_of` is true of nothing.
    if (trim(alternative) == "else") continue;
    for (const std::string_view term : split(alternative, '&'))
      terms.push_back(readTerm(trim(term), text, names));
  }
}

ParameterTest::Term ParameterTest::readTerm(std::string_view text, const Node& where, ParameterNames& names) {
  const auto parameter = [&](std::string_view name) {
    if (name.empty() || name.find_first_of(" !=<>()") != name.npos) {
      where.fail(concat("cannot read the condition '", where.text(), "'"));
    }
    return names.add(name);
  };
  for (const auto& [sign, below, equal, above] : kComparisons) {
    const std::size_t at = text.find(sign);
    if (at == text.npos) continue;
    const auto limit = parseFloat(trim(text.substr(at + sign.size())));
    if (!limit) where.fail(concat("expected a number after '", sign, "'"));
    return {parameter(trim(text.substr(0, at))), *limit, below, equal, above};
  }
  const bool negated = text.starts_with('!');
  // A bare `hit` holds for anything but 0, below or above; `!hit` holds only at 0.
  return {parameter(text.substr(negated ? 1 : 0)), 0, !negated, negated, !negated};
}

const ParameterTest::Alternative* ParameterTest::match(std::span<const Parameter> parameters) const {
  const auto passes = [&](const Term& term) {
    const float value = parameters[term.parameter].value;
    return value < term.limit ? term.below : value > term.limit ? term.above : term.equal;
  };
  for (const Alternative& terms : alternatives_) {
    if (std::ranges::all_of(terms, passes)) return &terms;
  }
  return nullptr;
}

bool ParameterTest::useUpTriggers(std::span<Parameter> parameters) const {
  // Only the first alternative that holds is used up: with `a | b` and both triggers set, `a` is
  // cleared and `b` stays.
  const Alternative* terms = match(parameters);
  if (!terms) return false;
  bool used = false;
  for (const Term& term : *terms) {
    if (!parameters[term.parameter].trigger) continue;
    // Resets the value and the trigger mark together.
    parameters[term.parameter] = {};
    used = true;
  }
  return used;
}

}  // namespace shabgard

/*
 * Replaces `$name` and `$(expression)` in node trees and makes the sets of values for repeats.
 * `ofParameters` or `repetitions` fills a set, then `substitute` walks a tree down to its texts,
 * where `substituteText` cuts out each variable and `evaluate` gives its value. Names are sought
 * in the set itself, then outwards along `outer_`. The walk is strict and fails on an unknown
 * name, except under a map whose `repeat` is left for later: there unknown variables stay as
 * written until their row is known.
 */
#include "platform/content/variables.h"

#include <algorithm>

#include "platform/content/arithmetic.h"
#include "platform/content/files.h"
#include "platform/content/reading.h"
#include "platform/core/strings.h"

namespace shabgard {
namespace {

constexpr int kMostRepeats = 10'000;

/// The length of the name or bracketed expression that follows a `$`.
std::size_t variableLength(std::string_view text, const Node& where) {
  if (!text.starts_with('(')) return nameLength(text);
  int open = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The count returns to 0 at the bracket that matches the first: "(n*(2+i)) px" gives 9, not
    // the 8 of the inner one.
    open += (text[i] == '(') - (text[i] == ')');
    if (open == 0) return i + 1;
  }
  where.fail("a bracket is not closed");
}

Node::Items rowsOf(const Node& source) {
  if (!source.isText()) return source.items();
  const auto count = parseInt(source.text());
  // Text that is no whole number is taken as a table's name, so a table named by a number cannot
  // be repeated over.
  if (!count) return loadNamed("table", "tables", source).items();
  if (*count < 0 || *count > kMostRepeats) source.fail("this is no sensible number of repeats");
  // These nodes hold no columns; `i` and `n` tell the repeats apart.
  return Node::Items(*count);
}

/// Each column that `filter` names must hold its value, or one of its list of values.
bool fits(const Node& row, const Node& filter) {
  // An empty filter lets every row through. A row without a wished column is dropped, and values
  // are compared as text, so 1 and 1.0 differ.
  return std::ranges::all_of(filter.entries(), [&](const auto& wish) {
    const Node& cell = row[wish.first];
    if (!cell || !wish.second) return false;
    const auto allowed = [&](const Node& value) { return value.text() == cell.text(); };
    // Asked of every row of the table: most wishes are one value, which needs no list made.
    return wish.second.isList() ? std::ranges::any_of(wish.second.flattened(), allowed) : allowed(wish.second);
  });
}

}  // namespace

Variables Variables::ofParameters(const Node& parameters, const Node& arguments) {
  Variables result;
  for (const auto& [name, fallback] : parameters.entries()) {
    // A default sees only the parameters before it, with arguments already in place: given `width:
    // 10, height: $width` and the argument `width: 20`, `height` is 20. Arguments are taken as
    // they stand.
    result.values_.emplace_back(name, arguments.has(name) ? arguments[name] : result.substitute(fallback));
  }
  for (const auto& [name, value] : arguments.entries()) {
    // Checked after the loop above so that the error can choose from all the parameters' names.
    if (!parameters.has(name)) value.unknownName("parameter", name, result.names());
  }
  return result;
}

std::vector<Variables> Variables::repetitions(const Node& description) const {
  const Node::Items rows = rowsOf(substitute(description["repeat"]));
  const Node filter = substitute(description["where"]);

  // A column that only some rows have is empty in the others. Rows mostly have the same columns in the same
  // order, so a column is first looked for at its place in the row.
  Node::Entries blanks;
  // Rows that the filter will drop count here too, so a column is known whichever rows remain.
  for (const Node& row : rows) {
    if (!row.isMap()) continue;
    const Node::Entries& cells = row.entries();
    for (std::size_t at = 0; at < cells.size(); ++at) {
      const std::string& column = cells[at].first;
      if (at < blanks.size() && blanks[at].first == column) continue;
      if (std::ranges::find(blanks, column, &Node::Entries::value_type::first) == blanks.end())
        blanks.emplace_back(column, Node(std::string(), description.place()));
    }
  }

  const Node blankColumns(std::move(blanks), description.place());
  std::vector<Variables> sets;
  for (int i = 0; i < std::ssize(rows); ++i) {
    // A dropped row still uses up its number: if the second of three rows is dropped, `i` is 0 and
    // 2, and `n` is 1 and 3.
    if (!fits(rows[i], filter)) continue;
    Variables& set = sets.emplace_back();
    // A bare pointer: this object must neither move nor die while the sets are in use.
    set.outer_ = this;
    if (rows[i].isMap()) set.row_ = rows[i];
    if (rows[i]) set.values_.emplace_back("item", rows[i]);
    set.values_.emplace_back("i", Node(toText(i), description.place()));
    set.values_.emplace_back("n", Node(toText(i + 1), description.place()));
    set.blanks_ = blankColumns;
  }
  return sets;
}

const Node* Variables::find(std::string_view name) const {
  // The first match wins, so a row's own column named `i` hides the counter. Blanks come before
  // the outer set, or a row lacking a column would pick up an outer variable of the same name.
  for (const Node::Entries* values : {&row_.entries(), &values_, &blanks_.entries()}) {
    for (const auto& [key, value] : *values) {
      if (key == name) return &value;
    }
  }
  return outer_ ? outer_->find(name) : nullptr;
}

std::vector<std::string> Variables::names() const {
  std::vector<std::string> result = outer_ ? outer_->names() : std::vector<std::string>();
  for (const Node::Entries* values : {&row_.entries(), &values_, &blanks_.entries()}) {
    for (const auto& entry : *values) result.push_back(entry.first);
  }
  return result;
}

Node Variables::substitute(const Node& node, bool strict) const {
  // Each row's set has this one as its outer set, so a repeat nested in `each` can use the
  // variables of both.
  if (node.isMap() && strict && node.has("each") && node.has("repeat")) {
    node.allowOnly({"repeat", "where", "each"});
    Node::Items items;
    for (const Variables& row : repetitions(node)) items.push_back(row.substitute(node["each"]));
    return Node(std::move(items), node.place());
  }
  if (!node.hasVariables()) return node;
  if (node.isText()) return substituteText(node, strict);
  if (node.isList()) {
    Node::Items items;
    for (const Node& item : node.items()) items.push_back(substitute(item, strict));
    return Node(std::move(items), node.place());
  }
  // Objects passed as an argument are repeated later, and only then are their rows' variables known.
  const bool repeatedLater = node.has("repeat");
  Node::Entries entries;
  for (const auto& [key, value] : node.entries())
    entries.emplace_back(key, substitute(value, strict && !repeatedLater));
  return Node(std::move(entries), node.place());
}

Node Variables::substituteText(const Node& node, bool strict) const {
  std::string result;
  std::string_view rest = node.text();
  for (std::size_t sign; (sign = rest.find('$')) != rest.npos;) {
    result += rest.substr(0, sign);
    rest.remove_prefix(sign + 1);
    const std::string_view variable = rest.substr(0, variableLength(rest, node));
    rest.remove_prefix(variable.size());

    if (variable.empty()) {
      result += '$';
      if (strict && rest.starts_with('$')) rest.remove_prefix(1);
    } else if (!strict && !knowsAll(variable)) {
      // Put back with its sign for a later strict pass: with `title` known as Scores, "$title $i"
      // becomes "Scores $i" until a row supplies `i`.
      result += concat("$", variable);
    } else {
      const Node value = evaluate(variable, node);
      // The variable is the whole text, sign included, so its node is returned as it is and may be
      // a list or a map.
      if (variable.size() + 1 == node.text().size()) return value;
      if (value && !value.isText())
        node.fail(concat("'", variable, "' is no single value, so it cannot be part of a text"));
      if (value) result += value.text();
    }
  }
  return Node(result.append(rest), node.place());
}

bool Variables::knowsAll(std::string_view expression) const {
  while (!expression.empty()) {
    // Characters that start no name are skipped one at a time, which also keeps the loop moving.
    // One unknown name leaves the whole expression unevaluated.
    const std::size_t length = nameLength(expression);
    if (length > 0 && !find(expression.substr(0, length))) return false;
    expression.remove_prefix(std::max<std::size_t>(length, 1));
  }
  return true;
}

Node Variables::evaluate(std::string_view expression, const Node& where) const {
  const auto valueOf = [&](std::string_view name) -> const Node& {
    if (const Node* value = find(name)) return *value;
    where.unknownName("variable", name, names());
  };
  // The last character can be cut unseen because `variableLength` ends a bracketed expression at
  // its closing bracket.
  if (expression.starts_with('(')) expression = trim(expression.substr(1, expression.size() - 2));
  // A lone name skips the arithmetic, so `$(name)` can also give a text or a list; in a longer
  // expression each name must read as a number.
  if (nameLength(expression) == expression.size()) return valueOf(expression);
  const double number = calculate(
      expression, [&](std::string_view name) { return valueOf(name).as<float>(); }, where);
  return Node(toText(static_cast<float>(number)), where.place());
}

}  // namespace shabgard

#pragma once

#include <string_view>
#include <vector>

#include "platform/content/node.h"

namespace shabgard {

/// The values that `$name` and `$(expression)` stand for in a template or a repeat. A value that is one
/// variable is replaced whole, lists and maps too; inside a longer text it is written out. `$$` is a `$`.
class Variables {
 public:
  Variables() = default;

  /// A template's `params`, with `arguments` in place of their defaults. A default may use earlier ones.
  static Variables ofParameters(const Node& parameters, const Node& arguments);

  /// `node` with all variables replaced, and each `{repeat: ..., each: ...}` turned into a list.
  Node substitute(const Node& node) const { return substitute(node, true); }

  /// One set for each row of `description`'s `repeat` (a count, a list or a table's name) that fits its
  /// `where`: the row's columns (or `item`), `i` counting all rows from 0, and `n` from 1. The sets refer
  /// to this one.
  std::vector<Variables> repetitions(const Node& description) const;

 private:
  const Node* find(std::string_view name) const;
  std::vector<std::string> names() const;
  Node substitute(const Node& node, bool strict) const;
  Node substituteText(const Node& node, bool strict) const;
  Node evaluate(std::string_view expression, const Node& where) const;
  bool knowsAll(std::string_view expression) const;

  const Variables* outer_ = nullptr;
  Node row_;  ///< A repeat's row of columns, shared with the table rather than copied; its columns come first.
  Node::Entries values_;
  Node blanks_;  ///< The repeat's columns that some rows lack, empty; shared by all its rows.
};

}  // namespace shabgard

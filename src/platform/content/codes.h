#pragma once

// Fields and arguments that hold one of a fixed set of codes, such as a button's name or a shot's damage
// rule. The type names the set; whoever owns the set hands its codes over before content is read, so
// the platform can check codes that only the game knows. Loading refuses any other text as it refuses
// an unknown field: at the file and line, with the nearest code.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/content/node.h"

namespace shabgard {

/// The name of a set of codes, written as a template argument: `Code<"button">`.
template <std::size_t Size>
struct CodeSetName {
  char text[Size];
  constexpr CodeSetName(const char (&name)[Size]) { std::copy_n(name, Size, text); }  // NOLINT: implicit
  constexpr std::string_view view() const { return {text, Size - 1}; }
};

/// Adds `codes` to the set called `set`, which several owners may share.
void registerCodes(std::string_view set, const std::vector<std::string_view>& codes);
/// Fails at `node` unless its text is one of the codes of `set`; a set that nobody registered fails too.
void checkCode(const Node& node, std::string_view set);

/// A text that content may set only to one of the codes of `Set`. Code sees a plain string.
template <CodeSetName Set>
struct Code : std::string {
  using std::string::string;
  Code(std::string text) : std::string(std::move(text)) {}  // NOLINT: implicit
  Code(std::string_view text) : std::string(text) {}        // NOLINT: implicit

  static Code fromContent(const Node& node) {
    checkCode(node, Set.view());
    return Code(node.text());
  }
};

}  // namespace shabgard

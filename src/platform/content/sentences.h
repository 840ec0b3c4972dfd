#pragma once

// The texts that code shows the player live in content, in tables of named sentences:
// `content/tables/<subsystem>/texts.yaml`, rows of `{name: levelUp, text: "سطح شما به {n} ارتقا یافت"}`.
// A sentence stays whole; where a number or a name goes it holds a slot, `{n}` or a name of its own.

#include <string>
#include <string_view>

#include "platform/core/strings.h"

namespace shabgard {

/// The sentence `name` of the table; an unknown table or name is a content error.
const std::string& sentence(std::string_view table, std::string_view name);

/// The same with each slot `{slot}` filled, in the order given.
std::string sentence(std::string_view table, std::string_view name, Slots slots);

}  // namespace shabgard

/*
 * Content trees are built from the leaves up, and each node holds a shared pointer to constant
 * data. The constructors fix the kind, the place and the variables flag once, so later questions
 * need no walk through the tree. Accessors check the kind before they touch the value and report a
 * mismatch at the node's place. Merging builds new maps and shares the subtrees that it leaves
 * alone.
 */
#include "platform/content/node.h"

#include <algorithm>
#include <variant>

#include "platform/core/strings.h"

namespace shabgard {

/// One of the three values, kept in the room of the largest: a content tree has a great many nodes.
struct Node::Data {
  Kind kind = Kind::Nothing;
  bool hasVariables = false;
  Place place{};
  std::variant<std::monostate, std::string, Items, Entries> value{};
};

Node::Node(Place place) : data_(std::make_shared<Data>(Data{.place = std::move(place)})) {}

Node::Node(std::string text, Place place) {
  // Has to be worked out before the text is moved into the data.
  const bool variables = text.find('$') != text.npos;
  data_ = std::make_shared<Data>(Data{Kind::Text, variables, std::move(place), std::move(text)});
}

Node::Node(Items items, Place place) {
  const bool variables = std::ranges::any_of(items, &Node::hasVariables);
  data_ = std::make_shared<Data>(Data{Kind::List, variables, std::move(place), std::move(items)});
}

Node::Node(Entries entries, Place place) {
  // An `each` key marks the map as having variables even if no `$` stands below it.
  const bool variables = std::ranges::any_of(
      entries, [](auto& entry) { return entry.first == "each" || entry.second.hasVariables(); });
  data_ = std::make_shared<Data>(Data{Kind::Map, variables, std::move(place), std::move(entries)});
}

const Node::Data& Node::data() const {
  static const Data kNothing;
  return data_ ? *data_ : kNothing;
}

Node::Kind Node::kind() const { return data_ ? data_->kind : Kind::Nothing; }
Node::Place Node::place() const { return data().place; }
bool Node::hasVariables() const { return data().hasVariables; }

const std::string& Node::text() const {
  if (!isText()) fail("expected a single value");
  return std::get<std::string>(data_->value);
}

const Node::Items& Node::items() const {
  static const Items kNone;
  if (!*this) return kNone;
  if (!isList()) fail("expected a list");
  return std::get<Items>(data_->value);
}

const Node::Entries& Node::entries() const {
  static const Entries kNone;
  if (!*this) return kNone;
  if (!isMap()) fail("expected a map");
  return std::get<Entries>(data_->value);
}

namespace {

// Nothing is dropped at any depth: `[a, ~, [b, [c]]]` becomes `a, b, c`.
void flattenInto(const Node& node, Node::Items& result) {
  if (!node.isList()) {
    if (node) result.push_back(node);
    return;
  }
  for (const Node& item : node.items()) flattenInto(item, result);
}

}  // namespace

Node::Items Node::flattened() const {
  Items result;
  if (isList()) result.reserve(items().size());
  flattenInto(*this, result);
  return result;
}

// Searches in written order and returns the first match. A text or a list fails in `entries()`,
// while nothing acts as an empty map. The reference points into shared data, so it must not
// outlive the last node that holds that data.
const Node& Node::operator[](std::string_view key) const {
  static const Node kMissing;
  for (const auto& [name, value] : entries()) {
    if (name == key) return value;
  }
  return kMissing;
}

const Node& Node::required(std::string_view key) const {
  const Node& value = (*this)[key];
  // Reported at the map, since a missing value has no place of its own. A key set to `~` counts as
  // missing here, though `has` finds it.
  if (!value) fail(concat("'", key, "' is missing"));
  return value;
}

bool Node::has(std::string_view key) const {
  return std::ranges::any_of(entries(), [&](auto& entry) { return entry.first == key; });
}

void Node::allowOnly(const std::vector<std::string>& keys) const {
  for (const auto& [name, value] : entries()) {
    // Fails at the key's value, so the message carries the line of that entry.
    if (std::ranges::find(keys, name) == keys.end()) value.unknownName("key", name, keys);
  }
}

void Node::fail(std::string_view message) const {
  const auto& [file, line] = data().place;
  // Nodes made without a place give the bare message.
  throw ContentError(file ? concat(*file, ":", line, ": ", message) : std::string(message));
}

void Node::unknownName(std::string_view what, std::string_view name,
                       const std::vector<std::string>& valid) const {
  const std::string nearest = nearestName(name, valid);
  fail(concat("unknown ", what, " '", name, "'",
              nearest.empty() ? "" : concat("; nearest is '", nearest, "'")));
}

// Laying `{b: ~, c: 3}` over `{a: 1, b: 2}` gives `{a: 1, b: ~, c: 3}`: a `~` replaces the value
// but keeps the key. Base keys keep their order and new ones follow. The merged map takes the
// place of `change`, while untouched values keep their own, so faults in them still point to where
// they were written.
Node merged(const Node& base, const Node& change) {
  if (!base.isMap() || !change.isMap()) return change;
  Node::Entries entries = base.entries();
  for (const auto& [key, value] : change.entries()) {
    const auto same = std::ranges::find(entries, key, &Node::Entries::value_type::first);
    if (same == entries.end()) {
      entries.emplace_back(key, value);
    } else {
      same->second = merged(same->second, value);
    }
  }
  return Node(std::move(entries), change.place());
}

}  // namespace shabgard

#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace shabgard {

/// A fault in a content file. Its message starts with the file and the line.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One value of a content file: nothing, a text, a list or a map, with the place that it was written
/// at. Nodes never change and share their data, so they are cheap to copy and safe on any thread.
/// Asking a node for what it is not throws a `ContentError`.
class Node {
 public:
  using Items = std::vector<Node>;
  using Entries = std::vector<std::pair<std::string, Node>>;

  /// Where a node was written.
  struct Place {
    std::shared_ptr<const std::string> file;
    int line;
  };

  Node() = default;
  explicit Node(Place place);
  explicit Node(std::string text, Place place = {});
  explicit Node(Items items, Place place = {});
  explicit Node(Entries entries, Place place = {});

  /// False for a missing key and for `~`.
  explicit operator bool() const { return kind() != Kind::Nothing; }
  bool isText() const { return kind() == Kind::Text; }
  bool isList() const { return kind() == Kind::List; }
  bool isMap() const { return kind() == Kind::Map; }

  const std::string& text() const;
  /// Nothing counts as an empty list, and as an empty map.
  const Items& items() const;
  const Entries& entries() const;
  /// The items of a list and of the lists inside it; any other node stands for a list of itself.
  Items flattened() const;

  /// The value under `key`, or nothing.
  const Node& operator[](std::string_view key) const;
  const Node& required(std::string_view key) const;
  bool has(std::string_view key) const;
  /// Fails on a key that is not one of `keys`.
  void allowOnly(const std::vector<std::string>& keys) const;

  /// The value as any loadable type; defined in reading.h.
  template <class T>
  T as() const;
  template <class T>
  T valueOr(T fallback) const {
    return *this ? as<T>() : fallback;
  }

  /// Whether a `$` stands anywhere inside.
  bool hasVariables() const;

  Place place() const;
  [[noreturn]] void fail(std::string_view message) const;
  /// Fails with "unknown <what> 'name'" and the nearest of the `valid` names.
  [[noreturn]] void unknownName(std::string_view what, std::string_view name,
                                const std::vector<std::string>& valid) const;

 private:
  enum class Kind { Nothing, Text, List, Map };
  struct Data;

  Kind kind() const;
  const Data& data() const;

  std::shared_ptr<const Data> data_;
};

/// `change` laid over `base`: maps are merged key by key, anything else is replaced.
Node merged(const Node& base, const Node& change);

}  // namespace shabgard

#pragma once

// Turns nodes into values. A type is loadable when it is one of the basic types below, a list of a
// loadable type, an enum with an `enumNames` function beside it, a struct with `EXPOSE`, or has a
// `static T fromContent(const Node&)`.

#include <string>
#include <type_traits>
#include <vector>

#include "platform/content/expose.h"
#include "platform/content/node.h"
#include "platform/core/color.h"
#include "platform/core/curve.h"
#include "platform/core/list.h"
#include "platform/core/vec2.h"

namespace shabgard {

/// Resolves references between objects; there is one only while a scene or a template is built.
class Binder;

void readBasic(const Node& node, int& value);
void readBasic(const Node& node, float& value);
void readBasic(const Node& node, bool& value);
void readBasic(const Node& node, std::string& value);
void readBasic(const Node& node, Node& value);
void readBasic(const Node& node, Vec2& value);  ///< `[x, y]`, or one number for both.
void readBasic(const Node& node,
               Color& value);  ///< `"#rrggbb"`, `"#rrggbbaa"` or `[r, g, b, a]` from 0 to 1.
void readBasic(const Node& node, Curve& value);  ///< `[[x, y], ...]`.

/// The position of the node's text among `names`.
int readChoice(const Node& node, const std::vector<std::string>& names);

template <class T>
concept Sequence = std::is_base_of_v<std::vector<typename T::value_type>, T>;

struct NoVisitor {
  template <auto>
  void member(const char*) {}
};

template <class T>
concept Exposed = requires(NoVisitor visitor) {
  T::template expose<T>(visitor);
};

template <class T>
void readValue(const Node& node, T& value, const Binder* binder = nullptr);

template <class T>
struct StructReader {
  const Node& node;
  T& value;
  const Binder* binder;
  std::vector<std::string> names{};

  template <auto Member>
  void member(const char* name) {
    names.emplace_back(name);
    if (const Node& field = node[name]) readValue(field, value.*Member, binder);
  }
};

template <class T>
void readValue(const Node& node, T& value, const Binder* binder) {
  if constexpr (requires { T::fromContent(node, *binder); }) {
    if (!binder) node.fail("objects can be referred to in scenes and templates only");
    value = T::fromContent(node, *binder);
  } else if constexpr (requires { T::fromContent(node); }) {
    value = T::fromContent(node);
  } else if constexpr (requires { readBasic(node, value); }) {
    readBasic(node, value);
  } else if constexpr (std::is_enum_v<T>) {
    const auto names = enumNames(value);
    value = static_cast<T>(readChoice(node, std::vector<std::string>(names.begin(), names.end())));
  } else if constexpr (Sequence<T>) {
    using Item = typename T::value_type;
    value.clear();
    if constexpr (requires { Item::gather(node, *binder, value); }) {
      if (!binder) node.fail("objects can be referred to in scenes and templates only");
      Item::gather(node, *binder, value);
    } else {
      for (const Node& entry : node.items()) {
        Item item{};
        readValue(entry, item, binder);
        value.push_back(std::move(item));
      }
    }
  } else {
    static_assert(Exposed<T>, "this type cannot be read from content");
    StructReader<T> reader{node, value, binder};
    T::template expose<T>(reader);
    node.allowOnly(reader.names);
  }
}

template <class T>
T Node::as() const {
  T value{};
  readValue(*this, value);
  return value;
}

}  // namespace shabgard

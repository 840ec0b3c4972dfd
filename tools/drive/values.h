#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drive/line.h"
#include "platform/scene/component.h"

namespace shabgard {

const ComponentType& typeNamed(std::string_view name);
/// The first active component of the class, else the first inactive one.
Component& componentNamed(std::string_view name);

/// `C.member` or `C.member.aspect`, taken apart.
struct MemberPath {
  explicit MemberPath(std::string_view path);

  const Field& field() const;
  /// The object that the field refers to, if any.
  Object* target() const;

  Component& component;
  std::string member;
  std::string aspect;
};

/// Something that a script can print or compare.
struct Value {
  enum class Kind { Whole, Number, Text };

  std::string name;  ///< As the script wrote it.
  Kind kind;
  std::string text;
};

Value readValue(Line& line);
void writeValue(const MemberPath& path, const std::string& text);

}  // namespace shabgard

#pragma once

#include <string>
#include <string_view>

#include "platform/content/node.h"
#include "platform/core/vec2.h"
#include "platform/scene/ref.h"

namespace shabgard {

/// A tree of objects in `content/templates/` to make copies of. A copy exists at once, woken and enabled,
/// and starts after the call that made it has returned. An empty template makes nothing.
class Template {
 public:
  Template() = default;
  static Template named(std::string_view name) { return fromContent(Node(std::string(name))); }
  static Template fromContent(const Node& name);

  explicit operator bool() const { return !name_.empty(); }
  const std::string& name() const { return name_; }

  /// A copy at the template's own pose.
  Ref<Object> spawn() const;
  Ref<Object> spawn(Vec2 position, float degrees = 0) const;
  /// A copy at the position of `place`, unturned; none when there is no place.
  Ref<Object> spawnAt(const Ref<Object>& place) const;
  /// A copy as the last child of `parent`; none when there is no parent.
  Ref<Object> spawnIn(const Ref<Object>& parent) const;

 private:
  Object* prototype() const;

  std::string name_;
  mutable Ref<Object> prototype_;
};

/// A deep copy of a live object, at the top of the scene or below `parent`. References within the
/// original lead to their counterparts in the copy.
Object& copyOf(Object& original, Object* parent = nullptr);
Object& copyOf(Object& original, Vec2 position, float degrees = 0);

}  // namespace shabgard

#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/string_map.h"
#include "platform/scene/object.h"

namespace shabgard {

/// What becomes of references to objects that are not in the tree. A template that is made to be placed
/// in a scene can be built alone by leaving them empty.
enum class Outsiders { Refused, LeftEmpty };

/// Finds the objects that content refers to. A path's first name means the nearest object of that name:
/// the object itself or one below it, else one below its parent, and so on outward. Each further name
/// is looked for below the one before. `.` is the object itself, `..` its parent, and a name with `*`
/// gathers all that fit at the shallowest depth, in the order of the tree.
class Binder {
 public:
  Binder(Object& tree, Outsiders outsiders);

  /// Sets the object that paths start from.
  void standAt(Object& object) { here_ = &object; }
  Object& here() const { return *here_; }

  std::vector<Object*> resolve(std::string_view path, const Node& where) const;
  Component* nearest(const ComponentType& type) const;

 private:
  /// Objects are numbered in the order of the tree, so those below one form a range.
  struct Entry {
    Object* object;
    int depth;
    int end;
  };
  using Numbers = std::vector<int>;

  void enter(Object& object, int depth);
  const Numbers& numbersOf(std::string_view pattern) const;
  std::vector<Object*> shallowest(const Numbers& candidates, const Object& top, bool includeTop) const;
  std::vector<Object*> outward(const Numbers& candidates) const;
  [[noreturn]] void failUnknown(std::string_view name, const Node& where) const;

  std::vector<Entry> entries_;
  std::unordered_map<const Object*, int> numbers_;
  mutable StringMap<Numbers> byName_;  ///< Patterns are added as they are met.
  std::unordered_map<const ComponentType*, Numbers> byType_;
  Object* here_;
  Outsiders outsiders_;
};

}  // namespace shabgard

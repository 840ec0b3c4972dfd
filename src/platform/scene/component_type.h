#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/content/node.h"
#include "platform/core/string_map.h"

namespace shabgard {

class Binder;
class Component;
class Object;

/// How values of one type are loaded, copied and shown.
struct FieldType {
  enum class Kind { Int, Float, Bool, Text, Reference, Other };

  Kind kind;
  void (*read)(const Node& node, void* value, const Binder* binder);
  /// Copies the value, and turns references into the tree being copied to their counterparts.
  void (*copy)(const void* from, void* to);
  /// Null where a value has no text form.
  std::string (*toText)(const void* value);
  /// For a reference: the object that it leads to, if any.
  Object* (*target)(const void* value);
};

/// An exposed field of a component type.
struct Field {
  std::string_view name;
  const FieldType* type;
  void* (*address)(Component& component);

  void read(Component& component, const Node& value, const Binder* binder = nullptr) const {
    type->read(value, address(component), binder);
  }
};

/// An exposed operation of a component type.
struct Operation {
  std::string_view name;
  std::size_t parameterCount;
  /// With no component, only checks that the arguments can be read.
  void (*invoke)(Component* component, std::span<const Node> arguments);

  /// Fails at `where` unless the arguments fit.
  void check(std::span<const Node> arguments, const Node& where) const;
  void call(Component& component, std::span<const Node> arguments = {}) const;
};

/// Everything that is known of a component class at run time, gathered from its `EXPOSE`.
struct ComponentType {
  std::string name;
  std::size_t index = 0;
  int startOrder = 0;
  bool updates = false;
  bool updatesLate = false;
  bool steps = false;
  std::unique_ptr<Component> (*create)() = nullptr;
  std::vector<Field> fields;
  std::vector<Operation> operations;
  std::shared_ptr<Component> sample;  ///< A blank one, to ask which classes it derives from.

  /// Among components that start in the same frame, this type's go first.
  void startsEarly() { startOrder = -1; }
  void startsLate() { startOrder = 1; }

  const Field* field(std::string_view fieldName) const;
  const Operation* operation(std::string_view operationName) const;
  // As above, but an unknown name fails at `where`.
  const Field& field(std::string_view fieldName, const Node& where) const;
  const Operation& operation(std::string_view operationName, const Node& where) const;
};

/// The list of all component types. Frame calls go type by type, in the order of this list.
class ComponentTypes {
 public:
  /// Defined in registration.h.
  template <class T>
  ComponentType& add(std::string_view name);

  const ComponentType* named(std::string_view name) const;
  const ComponentType& named(std::string_view name, const Node& where) const;
  const std::vector<std::unique_ptr<ComponentType>>& all() const { return types_; }

 private:
  ComponentType& insert(ComponentType type);

  std::vector<std::unique_ptr<ComponentType>> types_;
  StringMap<const ComponentType*> byName_;  ///< Every component of every object is looked up by its name.
};

ComponentTypes& componentTypes();

/// The component types that are, or derive from, one class; it makes "is this a T?" a table look-up.
class ComponentKind {
 public:
  explicit ComponentKind(bool (*test)(const Component&)) : test_(test) {}

  bool includes(const ComponentType& type) const {
    if (type.index >= included_.size()) catchUp();
    return included_[type.index];
  }
  const std::vector<const ComponentType*>& types() const;

 private:
  void catchUp() const;

  bool (*test_)(const Component&);
  mutable std::vector<char> included_;
  mutable std::vector<const ComponentType*> types_;
};

template <class T>
const ComponentKind& kindOf() {
  static const ComponentKind kind([](const Component& component) {
    if constexpr (std::is_same_v<T, Component>) {
      return true;
    } else {
      return dynamic_cast<const T*>(&component) != nullptr;
    }
  });
  return kind;
}

}  // namespace shabgard

/*
 * Builds a ComponentType by handing a Describer to the class's `expose`. A data member becomes a
 * field, with a shared FieldType and a function that finds its address; a member function becomes
 * an operation that converts content nodes into arguments. The same `expose` also serves
 * StructRemapper, which walks through a copied struct to redirect its references.
 */
#pragma once

// What a `components.cpp` includes: turns a class's `EXPOSE` into its `ComponentType`. The classes that
// its exposed references point at must be complete there.

#include <optional>
#include <tuple>
#include <utility>

#include "platform/content/reading.h"
#include "platform/core/strings.h"
#include "platform/scene/component.h"

namespace shabgard {
namespace registration {

// Declared ahead because StructRemapper and `remapValue` call each other.
template <class T>
void remapValue(T& value);

// Carries the remapping into each exposed member of a struct, however deeply structs are nested.
template <class T>
struct StructRemapper {
  T& value;

  template <auto Member>
  void member(const char*) {
    remapValue(value.*Member);
  }
};

template <class T>
void remapValue(T& value) {
  // The branch is chosen at compile time. A reference remaps itself, a list of references is
  // walked item by item, and a list of `int` is left alone because its items are no classes.
  if constexpr (requires { value.remap(); }) {
    value.remap();
  } else if constexpr (Sequence<T>) {
    if constexpr (std::is_class_v<typename T::value_type>) {
      for (auto& item : value) remapValue(item);
    }
  } else if constexpr (Exposed<T>) {
    StructRemapper<T> remapper{value};
    T::template expose<T>(remapper);
  }
}

template <class T>
constexpr FieldType describe() {
  using enum FieldType::Kind;
  // Types that match no branch below, such as a vector, stay `Other` with null `toText` and
  // `target`. `copy` assigns first and remaps afterwards, because the assigned references still
  // point into the tree that was copied from.
  FieldType type{.kind = Other,
                 .read = [](const Node& node, void* value,
                            const Binder* binder) { readValue(node, *static_cast<T*>(value), binder); },
                 .copy = [](const void* from,
                            void* to) { remapValue(*static_cast<T*>(to) = *static_cast<const T*>(from)); },
                 .toText = nullptr,
                 .target = nullptr};

  if constexpr (std::is_same_v<T, bool>) {
    type.kind = Bool;
    type.toText = [](const void* value) {
      return std::string(*static_cast<const T*>(value) ? "true" : "false");
    };
  } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, std::string>) {
    type.kind = std::is_same_v<T, int> ? Int : std::is_same_v<T, float> ? Float : Text;
    type.toText = [](const void* value) { return concat(*static_cast<const T*>(value)); };
  } else if constexpr (std::is_base_of_v<std::string, T>) {  // a `Code`
    type.kind = Text;
    type.toText = [](const void* value) { return std::string(*static_cast<const T*>(value)); };
  } else if constexpr (std::is_same_v<T, Flag>) {
    type.kind = Text;
    type.toText = [](const void* value) { return static_cast<const T*>(value)->text(); };
  } else if constexpr (std::is_enum_v<T>) {
    type.kind = Text;
    type.toText = [](const void* value) {
      const T choice = *static_cast<const T*>(value);
      // The value serves as an index, so the enumerators must count up from 0 in the order of
      // their names.
      return std::string(enumNames(choice)[static_cast<std::size_t>(choice)]);
    };
  } else if constexpr (std::is_base_of_v<AnyRef, T>) {
    type.kind = Reference;
    type.target = [](const void* value) -> Object* {
      auto* target = static_cast<const T*>(value)->get();
      // A reference to a component yields the object that the component sits on; an empty one
      // yields null.
      if constexpr (std::is_same_v<T, Ref<Object>>) {
        return target;
      } else {
        return target ? &static_cast<Component*>(target)->object() : nullptr;
      }
    };
  } else if constexpr (requires(const T& named) { std::string(named.name()); }) {
    type.kind = Text;
    type.toText = [](const void* value) { return std::string(static_cast<const T*>(value)->name()); };
  }
  return type;
}

// Being an inline variable, it has one address per type across the program, and look-ups tell
// field types apart by that address.
template <class T>
inline constexpr FieldType kFieldType = describe<T>();

/// What an argument is read as before it is passed for a parameter of type `T`.
template <class T>
using Argument =
    std::conditional_t<std::is_same_v<std::decay_t<T>, std::string_view>, std::string, std::decay_t<T>>;

/// The visitor that a class's `EXPOSE` reports its members to.
template <class Owner>
struct Describer {
  ComponentType& type;

  template <auto Member>
  void member(const char* name) {
    if constexpr (std::is_member_function_pointer_v<decltype(Member)>) {
      addOperation<Member>(name, Member);
    } else {
      using Value = std::remove_reference_t<decltype(std::declval<Owner&>().*Member)>;
      // The function casts without a test, so it must be given a component of class `Owner`.
      type.fields.push_back({name, &kFieldType<Value>, [](Component& component) -> void* {
                               return &(static_cast<Owner&>(component).*Member);
                             }});
    }
  }

  // Takes the parameter types from the member's own signature. For `(std::string_view, int)` it
  // records a count of 2 and reads a `std::string` and an `int`; the string owns its characters
  // until the call is over.
  template <auto Member, class Class, class Result, class... Parameters>
  void addOperation(const char* name, Result (Class::*)(Parameters...)) {
    type.operations.push_back({name, sizeof...(Parameters), &invoke<Member, Argument<Parameters>...>});
  }
  // The same for const members, whose pointers are of a different type.
  template <auto Member, class Class, class Result, class... Parameters>
  void addOperation(const char* name, Result (Class::*)(Parameters...) const) {
    type.operations.push_back({name, sizeof...(Parameters), &invoke<Member, Argument<Parameters>...>});
  }

  // With a null component the arguments are still converted but nothing is called, so content can
  // be tried against an operation without a receiver.
  template <auto Member, class... Arguments>
  static void invoke(Component* component, [[maybe_unused]] std::span<const Node> nodes) {
    if constexpr (sizeof...(Arguments) == 0) {
      if (component) (static_cast<Owner*>(component)->*Member)();
    } else {
      std::size_t next = 0;
      const auto take = [&]() -> const Node& { return nodes[next++]; };
      // The braces matter: they fix evaluation from left to right, so the first node goes to the
      // first parameter. With parentheses the order would be open. There must be at least as many
      // nodes as parameters.
      std::tuple<Arguments...> arguments{take().template as<Arguments>()...};
      if (component)
        std::apply([&](auto&... each) { (static_cast<Owner*>(component)->*Member)(each...); }, arguments);
    }
  }
};

}  // namespace registration

/// Reads an exposed field of the first active component of the type with that name, if one is active; as
/// `callFirst` does, for a subsystem beneath that type's. A field of another type than `T` is an error.
template <class T>
std::optional<T> readFirst(std::string_view type, std::string_view field) {
  // The look-up throws unless the field's type is exactly `T`, which is what makes the cast below
  // valid. The result is a copy and does not follow later changes.
  const void* value = fieldOfFirst(type, field, registration::kFieldType<T>);
  return value ? std::optional<T>(*static_cast<const T*>(value)) : std::nullopt;
}

/// The same of a component whose type is known by its name alone.
template <class T>
const T& readField(Component& component, std::string_view field) {
  // Unlike `readFirst`, this returns a reference into the component, which shows later changes and
  // must not outlive it.
  return *static_cast<const T*>(fieldOf(component, field, registration::kFieldType<T>));
}

template <class T>
ComponentType& ComponentTypes::add(std::string_view name) {
  using Inherited = void (Component::*)();
  ComponentType type;
  type.name = name;
  type.create = []() -> std::unique_ptr<Component> { return std::unique_ptr<Component>(new T()); };
  // A pointer to a member has the type of the class that declares it. If neither `T` nor a class
  // between it and Component declares `update`, the type equals `Inherited` and the flag is false.
  // An override, even in a class between, makes it true, and so does an `update` that cannot be
  // named from here. The two flags below work alike.
  type.updates = !requires { requires std::is_same_v<decltype(&T::update), Inherited>; };
  type.updatesLate = !requires { requires std::is_same_v<decltype(&T::lateUpdate), Inherited>; };
  type.steps = !requires { requires std::is_same_v<decltype(&T::step), Inherited>; };
  registration::Describer<T> describer{type};
  T::template expose<T>(describer);
  // Comes after `expose`, since the describer writes into this local `type` and the move hands
  // over what it has gathered.
  return insert(std::move(type));
}

}  // namespace shabgard

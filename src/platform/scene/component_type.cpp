/*
 * Holds the registry of component types and finds their fields and operations by name. Look-ups
 * come in two forms: one gives null for an unknown name, the other reports it at a content node
 * along with the known names. `ComponentKind` follows the registry by index and tests each type's
 * sample once.
 */
#include "platform/scene/component_type.h"

#include <algorithm>

#include "platform/core/strings.h"
#include "platform/scene/component.h"

namespace shabgard {
namespace {

template <class Member>
const Member* memberNamed(const std::vector<Member>& members, std::string_view name) {
  const auto member = std::ranges::find(members, name, &Member::name);
  return member == members.end() ? nullptr : &*member;
}

template <class Member>
const Member& requireMember(const std::vector<Member>& members, std::string_view name, std::string_view owner,
                            std::string_view what, const Node& where) {
  if (const Member* member = memberNamed(members, name)) return *member;
  std::vector<std::string> names;
  for (const Member& member : members) names.emplace_back(member.name);
  where.unknownName(concat(owner, what), name, names);
}

}  // namespace

void Operation::check(std::span<const Node> arguments, const Node& where) const {
  if (arguments.size() != parameterCount) {
    where.fail(concat("'", name, "' takes ", static_cast<int>(parameterCount), " argument(s), not ",
                      static_cast<int>(arguments.size())));
  }
  invoke(nullptr, arguments);
}

void Operation::call(Component& component, std::span<const Node> arguments) const {
  // With the right count the call goes straight to `invoke`. `check` is used here for its failure
  // message, reported at the first argument, or at a blank node if there are none.
  if (arguments.size() != parameterCount) check(arguments, arguments.empty() ? Node() : arguments.front());
  invoke(&component, arguments);
}

const Field* ComponentType::field(std::string_view fieldName) const { return memberNamed(fields, fieldName); }

const Operation* ComponentType::operation(std::string_view operationName) const {
  return memberNamed(operations, operationName);
}

const Field& ComponentType::field(std::string_view fieldName, const Node& where) const {
  return requireMember(fields, fieldName, name, " field", where);
}

const Operation& ComponentType::operation(std::string_view operationName, const Node& where) const {
  return requireMember(operations, operationName, name, " operation", where);
}

ComponentType& ComponentTypes::insert(ComponentType type) {
  if (named(type.name)) throw std::logic_error("the component type " + type.name + " is listed twice");
  // The index is the type's place in `types_`, which `ComponentKind` relies on, so it is taken
  // just before the type is added.
  type.index = types_.size();
  type.sample = type.create();
  ComponentType& added = *types_.emplace_back(std::make_unique<ComponentType>(std::move(type)));
  // Each type has its own allocation, so this pointer and the returned reference stay valid when
  // `types_` grows.
  byName_.emplace(added.name, &added);
  return added;
}

const ComponentType* ComponentTypes::named(std::string_view name) const {
  const auto type = byName_.find(name);
  return type == byName_.end() ? nullptr : type->second;
}

const ComponentType& ComponentTypes::named(std::string_view name, const Node& where) const {
  if (const ComponentType* type = named(name)) return *type;
  std::vector<std::string> names;
  for (const auto& type : types_) names.push_back(type->name);
  where.unknownName("component", name, names);
}

ComponentTypes& componentTypes() {
  // Made on first use, so it exists even for callers that run during static initialisation.
  static ComponentTypes types;
  return types;
}

const std::vector<const ComponentType*>& ComponentKind::types() const {
  catchUp();
  return types_;
}

// The size of `included_` is the next index to test: with 10 entries and 12 types, the loop tests
// 10 and 11. Types registered later are thus picked up without testing the earlier ones again.
void ComponentKind::catchUp() const {
  const auto& all = componentTypes().all();
  while (included_.size() < all.size()) {
    const ComponentType& type = *all[included_.size()];
    included_.push_back(test_(*type.sample));
    if (included_.back()) types_.push_back(&type);
  }
}

}  // namespace shabgard

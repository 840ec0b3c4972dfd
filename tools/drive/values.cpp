/*
 * Turns the words of a script into values to print or compare, and writes text back into component
 * fields. A dotted path is resolved from left to right: the class name finds a live component, the
 * member finds a field by its type's description, and an aspect follows that field to another
 * object. Reading and writing share this resolution, so both reach the same field for a plain
 * member or a control's aspect. What can't be resolved here ends in a ScriptFailure that names
 * what was expected and what was found.
 */
#include "drive/values.h"

#include "platform/core/strings.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "platform/store/preferences.h"

namespace shabgard {
namespace {

using enum Value::Kind;

// Searches depth first: an object's own component wins over those below it, and its whole subtree
// is searched before its next sibling. It doesn't test whether objects are active.
Component* firstBelow(const std::vector<std::unique_ptr<Object>>& objects, const ComponentType& type) {
  for (const auto& object : objects) {
    if (Component* own = object->get(type)) return own;
    if (Component* inner = firstBelow(object->children(), type)) return inner;
  }
  return nullptr;
}

Value preferenceValue(Line& line) {
  const std::string& kind = line.text("int, float or string");
  const std::string& key = line.text("a key");
  const std::string name = concat("pref ", kind, " ", key);
  if (kind == "int") return {name, Whole, toText(prefs().get(IntKey(key)))};
  if (kind == "float") return {name, Number, toText(prefs().get(FloatKey(key)))};
  if (kind == "string") return {name, Text, prefs().get(StringKey(key))};
  throw ScriptFailure("int, float or string", quote(kind));
}

Value fieldValue(Component& component, const Field& field, const std::string& name) {
  // Types without a text form, such as those that can't be printed, are refused before the call
  // below.
  if (!field.type->toText)
    throw ScriptFailure(name + " to be a number, boolean or string", "another kind of field");
  const FieldType::Kind kind = field.type->kind;
  // Kinds other than Int and Float, booleans included, become Text.
  return {name,
          kind == FieldType::Kind::Int     ? Whole
          : kind == FieldType::Kind::Float ? Number
                                           : Text,
          field.type->toText(field.address(component))};
}

Object& targetOf(const MemberPath& path) {
  if (Object* target = path.target()) return *target;
  throw ScriptFailure(path.member + " to refer to an object", "none");
}

/// `text` and `fill` are fields of the control on the object that the path leads to.
std::pair<Component*, const Field*> controlField(const MemberPath& path) {
  const Object& target = targetOf(path);
  for (const char* control : {"Input", "Text", "Image"}) {
    const ComponentType* type = componentTypes().named(control);
    const Field* field = type ? type->field(path.aspect) : nullptr;
    // A control counts when its type has the field and the object carries it, so an Input with the
    // field is chosen before a Text on the same object.
    if (Component* component = field ? target.get(*type) : nullptr) return {component, field};
  }
  throw ScriptFailure(concat("a control with ", quote(path.aspect), " on ", target.path()), "none");
}

Value memberValue(const std::string& name) {
  const MemberPath path(name);
  // Without an aspect the member itself is the value, and it needn't be a reference.
  if (path.aspect.empty()) return fieldValue(path.component, path.field(), name);
  // A reference to nothing reads as "false" here, whereas the control aspects below fail on it
  // through targetOf.
  if (path.aspect == "active")
    return {name, Text, path.target() && path.target()->activeSelf() ? "true" : "false"};
  const auto [control, field] = controlField(path);
  return fieldValue(*control, *field, name);
}

}  // namespace

const ComponentType& typeNamed(std::string_view name) { return componentTypes().named(name, Node()); }

Component& componentNamed(std::string_view name) {
  const ComponentType& type = typeNamed(name);
  // Active components come first, so the walk through the whole tree runs just when there is none.
  if (Component* active = findOfType(type)) return *active;
  if (Component* inactive = firstBelow(world().tops(), type)) return *inactive;
  throw ScriptFailure(concat("a ", name, " in the scene"), "none");
}

// The component is a reference and must be bound before the body runs, so an unknown class is
// reported ahead of a wrong number of parts. Without a dot, find gives npos and the whole path is
// taken as the class.
MemberPath::MemberPath(std::string_view path) : component(componentNamed(path.substr(0, path.find('.')))) {
  const std::vector<std::string_view> names = split(path, '.');
  if (names.size() < 2 || names.size() > 3) throw ScriptFailure("Class.member", quote(path));
  member = names[1];
  if (names.size() == 3) aspect = names[2];
}

const Field& MemberPath::field() const { return component.componentType().field(member, Node()); }

Object* MemberPath::target() const {
  const Field& reference = field();
  // Field types that can't refer to an object have no target function, so this must come before
  // the call.
  if (!reference.type->target) throw ScriptFailure(member + " to be a reference", "another kind of field");
  return reference.type->target(reference.address(component));
}

Value readValue(Line& line) {
  if (line.accept("scene")) return {"scene", Text, scenes().currentName()};
  if (line.accept("pref")) return preferenceValue(line);
  if (line.accept("position")) {
    const std::string& name = line.text("a component");
    const Vec2 position = componentNamed(name).object().position();
    return {"position " + name, Text, concat(position.x, " ", position.y)};
  }
  if (line.accept("count")) {
    const std::string& name = line.text("a component");
    int count = 0;
    // Null entries add nothing to the count.
    for (const Component* component : activeOfType(typeNamed(name))) count += component != nullptr;
    return {"count " + name, Whole, toText(count)};
  }
  return memberValue(line.text("a value"));
}

void writeValue(const MemberPath& path, const std::string& text) {
  // The text is wrapped in a Node because fields are read from content nodes.
  if (path.aspect.empty()) return path.field().read(path.component, Node(text));
  const auto [control, field] = controlField(path);
  field->read(*control, Node(text));
}

}  // namespace shabgard

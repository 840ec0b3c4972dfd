/*
 * Builds a blueprint's tree in passes. The first makes the objects with their settings and
 * components, and notes in one shared list which content belongs to which component. The second
 * reads that content through a Binder over the finished tree, so a reference can name an object
 * that comes later in the blueprint. Only when all fields are read is each component asked to
 * check its content.
 */
#include "platform/scene/loading/builder.h"

#include "platform/content/reading.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"
#include "platform/scene/loading/blueprint.h"

namespace shabgard {
namespace {

// The pointer stays good while the tree grows, since objects hold their components through
// `unique_ptr`.
struct Unread {
  Component* component;
  Node fields;
};

/// False when `key` is not one of an object's own settings.
bool applySetting(Object& object, std::string_view key, const Node& value) {
  if (key == "at") {
    object.setLocalPosition(value.as<Vec2>());
  } else if (key == "angle") {
    object.setLocalAngle(value.as<float>());
  } else if (key == "scale") {
    object.setScale(value.as<Vec2>());
  } else if (key == "z") {
    object.setZ(value.as<float>());
  } else if (key == "active") {
    object.setActive(value.as<bool>());
  } else if (key == "tag") {
    object.setTag(value.text());
  } else if (key == "layer") {
    object.setLayer(readLayer(value));
  } else {
    return false;
  }
  return true;
}

std::unique_ptr<Object> makeObjects(const Blueprint& blueprint, std::vector<Unread>& unread) {
  auto object = std::make_unique<Object>(blueprint.name);
  for (const auto& [key, value] : blueprint.properties.entries()) {
    if (applySetting(*object, key, value)) continue;
    const ComponentType& type = componentTypes().named(key, value);
    // A list under a component's key adds one component per item, so two items give two components
    // of that type and an empty list gives none.
    for (const Node& fields : value.isList() ? value.items() : Node::Items{value}) {
      unread.push_back({&object->add(type), fields});
    }
  }
  // Children come after the object's own components, so a parent's fields are also read before
  // those of its children.
  for (const Blueprint& child : blueprint.children) object->adopt(makeObjects(child, unread));
  return object;
}

}  // namespace

std::unique_ptr<Object> build(const Blueprint& blueprint, Outsiders outsiders) {
  std::vector<Unread> unread;
  std::unique_ptr<Object> tree = makeObjects(blueprint, unread);
  Binder binder(*tree, outsiders);
  for (const auto& [component, fields] : unread) {
    binder.standAt(component->object());
    for (const auto& [name, value] : fields.entries()) {
      // Taken before the look-up of fields, so a field exposed as `enabled` would not be reached
      // from content.
      if (name == "enabled") {
        component->setEnabled(value.as<bool>());
      } else {
        component->componentType().field(name, value).read(*component, value, &binder);
      }
    }
  }
  for (const Unread& entry : unread) entry.component->checkContent(entry.fields);
  return tree;
}

}  // namespace shabgard

/*
 * Binds content paths to entities and ties references to their targets. All references to an
 * entity share one anchor, a slot holding its address; the entity empties the slot when it is
 * destroyed, and so they all read as empty at once.
 */
#include "platform/scene/ref.h"

#include "platform/core/strings.h"
#include "platform/scene/component.h"
#include "platform/scene/loading/binder.h"

namespace shabgard {
namespace {

// Without a test the object itself is the target; otherwise it is the first component that passes.
Entity* targetOn(Object& object, bool (*test)(const Component&), const Node& path) {
  if (!test) return &object;
  for (const auto& component : object.components()) {
    if (test(*component)) return component.get();
  }
  path.fail(concat("'", object.path(), "' has no component of the kind that this field refers to"));
}

}  // namespace

void AnyRef::point(Entity* target) {
  if (target && !target->anchor_) target->anchor_ = std::make_shared<Entity*>(target);
  anchor_ = target ? target->anchor_ : nullptr;
}

Entity* AnyRef::bindOne(const Node& path, const Binder& binder, Test test) {
  // A missing or empty path makes an empty reference and is no error.
  if (!path || path.text().empty()) return nullptr;
  const std::vector<Object*> objects = binder.resolve(path.text(), path);
  if (objects.size() > 1) path.fail(concat("'", path.text(), "' fits several objects, but one is wanted"));
  return objects.empty() ? nullptr : targetOn(*objects.front(), test, path);
}

std::vector<Entity*> AnyRef::bindAll(const Node& paths, const Binder& binder, Test test) {
  std::vector<Entity*> targets;
  for (const Node& path : paths.isText() ? Node::Items{paths} : paths.items()) {
    // Only a path with `*` may add several targets or none. Any other adds exactly one, null if
    // empty, so the places in the list match the content.
    if (path.isText() && path.text().find('*') != std::string::npos) {
      for (Object* object : binder.resolve(path.text(), path))
        targets.push_back(targetOn(*object, test, path));
    } else {
      targets.push_back(bindOne(path, binder, test));
    }
  }
  return targets;
}

Object& AnyRef::standInObject() {
  static Object standIn;
  return standIn;
}

}  // namespace shabgard

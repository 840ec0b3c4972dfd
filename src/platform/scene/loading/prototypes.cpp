/*
 * Builds each template's tree at the first request and keeps it by name for later ones.
 */
#include "platform/scene/loading/prototypes.h"

#include "platform/scene/loading/blueprint.h"
#include "platform/scene/loading/builder.h"

namespace shabgard {

Object* Prototypes::prepare(const Node& name) {
  // The entry goes in empty before the build, so a template that names itself gets null from the
  // inner call instead of building without end.
  const auto [entry, isNew] = built_.try_emplace(name.text());
  std::unique_ptr<Object>& prototype = entry->second;
  if (!isNew) return prototype.get();
  try {
    prototype = build(Blueprint::ofTemplate(name));
  } catch (const ContentError&) {
    // A null entry left here would turn the next request's error into a silent null.
    built_.erase(name.text());
    throw;
  }
  return prototype.get();
}

std::vector<const Object*> Prototypes::all() const {
  std::vector<const Object*> result;
  for (const auto& [name, prototype] : built_) {
    if (prototype) result.push_back(prototype.get());
  }
  return result;
}

}  // namespace shabgard

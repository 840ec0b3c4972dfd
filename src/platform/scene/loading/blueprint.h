#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/content/node.h"

namespace shabgard {

/// A scene or template with every `use`, `repeat`, `place` and variable worked out: a plain tree of
/// what to build. Making one touches no object, so it can be done on another thread.
struct Blueprint {
  std::string name;
  Node properties;  ///< A map of the object's own settings and of its components.
  std::vector<Blueprint> children;

  /// `path` is relative to `scenes/`. The root only gathers the scene's top objects.
  static Blueprint ofScene(const std::string& path);
  static Blueprint ofTemplate(const Node& name);
  static Blueprint of(const Node& description);

  /// Whether the component stands anywhere in the tree.
  bool holds(std::string_view component) const;
};

}  // namespace shabgard

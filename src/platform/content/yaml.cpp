#include <yaml-cpp/yaml.h>

#include "platform/content/files.h"
#include "platform/core/strings.h"

namespace shabgard {
namespace {

/// An alias inside its own anchor would nest for ever.
constexpr int kDeepestNesting = 100;

Node convert(const YAML::Node& yaml, const Node::Place& place, int depth) {
  if (depth > kDeepestNesting) Node(place).fail("nested too deeply");
  const auto placeOf = [&](const YAML::Node& inner) {
    return Node::Place{place.file, inner.Mark().line + 1};
  };

  if (yaml.IsScalar()) return Node(yaml.Scalar(), place);
  if (yaml.IsSequence()) {
    Node::Items items;
    for (const YAML::Node& item : yaml) items.push_back(convert(item, placeOf(item), depth + 1));
    return Node(std::move(items), place);
  }
  if (!yaml.IsMap()) return Node(place);

  Node::Entries entries;
  for (const auto& entry : yaml) {
    // A value is reported at its key's line, where a reader looks for it.
    Node value = convert(entry.second, placeOf(entry.first), depth + 1);
    if (!entry.first.IsScalar()) value.fail("a key must be a single value");
    for (const auto& earlier : entries) {
      if (earlier.first == entry.first.Scalar()) value.fail(concat("'", earlier.first, "' is given twice"));
    }
    entries.emplace_back(entry.first.Scalar(), std::move(value));
  }
  return Node(std::move(entries), place);
}

}  // namespace

Node parseYaml(const std::string& text, std::string fileName) {
  const auto file = std::make_shared<const std::string>(std::move(fileName));
  try {
    return convert(YAML::Load(text), {file, 1}, 0);
  } catch (const YAML::Exception& error) {
    Node(Node::Place{file, error.mark.line + 1}).fail(error.msg);
  }
}

}  // namespace shabgard

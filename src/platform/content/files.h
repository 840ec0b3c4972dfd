#pragma once

// The content folders. Paths are relative to them ("art/ui/icons.svg"); all of this is safe on any thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/node.h"

namespace shabgard {

/// The game's own folder first; any further ones hold fixtures.
void setContentFolders(std::vector<std::string> folders);

enum class Content { Shipped, WithFixtures };

/// The files below `folder` with that ending, sorted, without the folder and the ending ("ui/icons").
std::vector<std::string> listContent(std::string_view folder, std::string_view ending,
                                     Content which = Content::WithFixtures);

std::optional<std::string> readContent(std::string_view path);

/// A YAML file, parsed once and kept.
Node loadContent(std::string_view path);

/// The YAML file `folder/name.yaml`; a missing one is reported at `name`, as an unknown `what`.
Node loadNamed(std::string_view what, std::string_view folder, const Node& name);

/// Parses and keeps the file unless it is kept or being parsed already; a fault in it is left for the load
/// that needs the file to report.
void parseAhead(std::string_view path);

/// Parses YAML text; `fileName` is what errors call it.
Node parseYaml(const std::string& text, std::string fileName);

}  // namespace shabgard

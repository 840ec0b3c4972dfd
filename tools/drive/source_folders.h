#pragma once

#include <string>
#include <vector>

namespace shabgard {

/// The shipped content and the fixtures, where they lie in the source tree.
std::vector<std::string> sourceContentFolders();

}  // namespace shabgard

/*
 * Yields two folder paths, each joined at compile time from the SOURCE_FOLDER literal and a
 * suffix.
 */
#include "drive/source_folders.h"

namespace shabgard {

std::vector<std::string> sourceContentFolders() { return {SOURCE_FOLDER "/content", SOURCE_FOLDER "/tests"}; }

}  // namespace shabgard

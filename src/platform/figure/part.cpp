/*
 * Reads a part's name from content and looks up its pictures on demand, by sheet and symbol.
 */
#include "platform/figure/part.h"

#include "platform/content/files.h"
#include "platform/core/strings.h"

namespace shabgard {

Part Part::fromContent(const Node& name) {
  Part part;
  if (!name) return part;
  part.sheet_ = name.text();
  // The sheet is read here only to report an unknown name early, along with the names that exist.
  if (!readContent(concat("art/", part.sheet_, ".svg")))
    name.unknownName("part", part.sheet_, listContent("art", ".svg"));
  return part;
}

Picture Part::piece(std::string_view symbol) const {
  return sheet_.empty() ? Picture() : Picture::find(concat(sheet_, "/", symbol));
}

}  // namespace shabgard

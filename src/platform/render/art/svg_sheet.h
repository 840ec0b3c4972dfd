#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/art/svg_tree.h"

namespace shabgard {

/// The colours ("#rrggbb") given to the channels c1, c2, c3 and skin. An empty one keeps the art's own.
using SvgChannels = std::array<std::string, 4>;

/// One picture, flattened to the part of SVG that the rasteriser understands. Measures are in SVG px, y down.
struct SvgPicture {
  std::string id;  ///< Empty for a file that is one picture.
  float left = 0, top = 0, width = 0, height = 0;
  float slice = 0;            ///< Border of a nine-slice; 0 for none.
  float resolution = 1;       ///< A soft picture is rasterised at this share of the pixels a side.
  unsigned usedChannels = 0;  ///< Bit i is set when the art uses channel i.
  std::string body;

  /// A document of `columns` x `rows` pixels in which the point (x, y) of the art lands on the pixel
  /// ((x - fromX) * scaleX, (y - fromY) * scaleY).
  std::string document(int columns, int rows, float fromX, float fromY, float scaleX, float scaleY,
                       const SvgChannels& channels) const;
};

/// Reads art files, each once. A file is one picture or a sheet of `<symbol>`s. The rasteriser drops `<use>`,
/// so flattening expands it, from the same file or from another, and gathers the gradients that a picture
/// needs. Every fault throws an SvgError, and a faulty file is not kept, so that each reading reports it.
/// Safe on any thread: pictures are read ahead on helpers while a load reads them too.
class SvgSheets {
 public:
  /// The ids of a sheet's symbols in file order, one empty id when the file is one picture, and none when
  /// there is no such content file.
  std::vector<std::string> ids(const std::string& path);
  SvgPicture flatten(const std::string& path, std::string_view id);

 private:
  struct Sheet {
    std::string path;
    SvgElement root;
    std::map<std::string_view, const SvgElement*> byId;
  };
  class Flattener;

  /// The sheet, read once; none when there is no such content file. Two threads that reach a sheet at
  /// once both read it, and the first one kept is the one used.
  const Sheet* find(const std::string& path);
  const Sheet& load(const std::string& path);

  std::mutex mutex_;
  std::map<std::string, std::unique_ptr<const Sheet>, std::less<>> sheets_;
};

}  // namespace shabgard

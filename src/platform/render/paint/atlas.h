#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/render/art/bitmap.h"
#include "platform/render/paint/region.h"

namespace shabgard {

/// Packs bitmaps into a few large pages, so that a frame needs few draw calls. The atlas holds no pixels: it
/// hands out a place at once and has the bitmap made only when a display asks for the uploads. So a run with
/// no display rasterises nothing, and a scene's pictures are rasterised together, on all cores.
class Atlas {
 public:
  /// Makes a bitmap of the size promised; it may be called on another thread.
  using Maker = std::function<Bitmap()>;

  struct Page {
    int width, height;
  };
  struct Upload {
    int page, x, y;
    Bitmap bitmap;
  };
  /// One rasterisation of some art, at `density` pixels to its unit.
  struct Entry {
    float density;
    Region region;
  };

  /// The rasterisations of the art that `key` stands for; the caller adds to them.
  std::vector<Entry>& entries(uint64_t key) { return entries_[key]; }
  Region add(int width, int height, Maker maker);

  /// Makes everything added since the last call and passes it to `receive`, on the calling thread.
  void upload(const std::function<void(const Upload&)>& receive);

  const std::vector<Page>& pages() const { return pages_; }
  size_t pendingCount() const { return pending_.size(); }
  size_t pixelCount() const;

  /// Forgets everything. A display sees the new generation and drops its pages.
  void clear();
  int generation() const { return generation_; }

 private:
  struct Place {
    int page, x, y;
  };
  /// A row of a shared page that takes bitmaps of about one height, left to right.
  struct Shelf {
    Place next;
    int height;
  };
  struct Pending {
    Place place;
    Maker maker;
  };

  Place findRoom(int width, int height);
  int addPage(int width, int height);

  std::unordered_map<uint64_t, std::vector<Entry>> entries_;
  std::vector<Page> pages_;
  std::vector<Shelf> shelves_;
  std::vector<Place> freeRows_;  ///< For each shared page, where its next shelf goes.
  std::vector<Pending> pending_;
  int generation_ = 0;
};

}  // namespace shabgard

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/art/bitmap.h"
#include "platform/render/paint/region.h"

namespace shabgard {

struct DrawList;

/// Packs bitmaps into a few large pages, so that a frame needs few draw calls. The atlas holds no pixels: it
/// hands out a place at once and has the bitmap made only when a display asks for the uploads. So a run with
/// no display rasterises nothing, and a scene's pictures are rasterised together, on all cores.
///
/// A page is opened at the largest size and filled from the top; `settle` cuts it down to what it holds
/// before any display sees it, so that a page costs little more than the memory of its bitmaps.
class Atlas {
 public:
  /// Makes a bitmap of the size promised; it may be called on another thread.
  using Maker = std::function<Bitmap()>;

  using Layer = AtlasLayer;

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

  /// The rasterisations on `layer`'s pages of the art that `key` stands for; the caller adds to them.
  std::vector<Entry>& entries(uint64_t key, Layer layer = Layer::kWorld) {
    return entries_[static_cast<int>(layer)][key];
  }
  Region add(int width, int height, Maker maker, Layer layer = Layer::kWorld);

  /// From now until `settle`, what is added gets its place only then, all together and the tallest first,
  /// which packs a page closer. Until then its region is only a token, kept in `entries` and drawn nowhere.
  void gather() { gathering_ = true; }

  /// Gives each page opened since the last call the size that its content needs, with some rows to spare,
  /// and moves the regions on it to match: those that the atlas keeps and those already in `list`.
  void settle(DrawList& list);
  /// Keeps every page within this many pixels a side: what the display can take.
  void limitPageSize(int pixels);

  /// Makes everything added since the last call and passes it to `receive`, on the calling thread.
  void upload(const std::function<void(const Upload&)>& receive);
  /// While a scene is in play, a frame must not wait for a picture: this passes on what a helper thread has
  /// made since the last call, and gives it what is new, each region first passed on clear, so that it shows
  /// nothing until its bitmap comes. Out of play it is `upload`.
  void uploadWithoutWaiting(const std::function<void(const Upload&)>& receive);
  /// Set from a level's second frame on, once its first frame has had all that its warming gathered.
  void setInPlay(bool inPlay) { inPlay_ = inPlay; }

  const std::vector<Page>& pages() const { return pages_; }
  size_t pendingCount() const { return pending_.size(); }
  size_t pixelCount() const;

  /// Forgets everything. A display sees the new generation and drops its pages.
  void clear();

  Atlas();
  ~Atlas();
  Atlas(Atlas&&) noexcept;
  Atlas& operator=(Atlas&&) noexcept;
  int generation() const { return generation_; }
  /// Changes whenever a region is added or moved, or the atlas is cleared: a region found at one revision
  /// stays right until the next.
  int revision() const { return revision_; }

 private:
  struct Place {
    int page, x, y;
  };
  /// A stretch of a page's skyline: above `y`, the columns from `x` on are free.
  struct Span {
    int x, y, width;
  };
  /// How a page is filled. A picture too large to share gets a page of its own size, which is full at once.
  struct Fill {
    Layer layer;
    bool full = false;
    bool settled = false;
    std::vector<Span> skyline;
    int usedWidth = 0, usedHeight = 0;  ///< What the bitmaps on it cover, from the top left corner.
  };
  struct Pending {
    Place place;
    int width, height;  ///< With the gutter.
    Maker maker;
    Layer layer;
  };

  Place findRoom(int width, int height, Layer layer);
  Region regionAt(Place place, int width, int height) const;
  void placeGathered();
  bool fitOnPage(int page, int width, int height, Place& place);
  void settlePage(int page, DrawList& list);
  /// Hands on what the helper thread has made for this generation; with `all`, waits for what it still makes.
  void takeMadeLater(const std::function<void(const Upload&)>& receive, bool all);

  struct Later;

  std::unordered_map<uint64_t, std::vector<Entry>> entries_[2];
  std::vector<Page> pages_;
  std::vector<Fill> fills_;
  std::vector<Pending> pending_;
  std::vector<size_t> gathered_;  ///< Indices into `pending_`.
  bool gathering_ = false;
  int pageSize_ = 4096;
  int generation_ = 0;
  int revision_ = 0;
  bool inPlay_ = false;
  std::unique_ptr<Later> later_;  ///< The helper thread of `uploadWithoutWaiting`, made when first needed.
};

}  // namespace shabgard

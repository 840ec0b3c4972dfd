#include "platform/render/display/software_display.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <span>
#include <thread>

#include "platform/render/paint/atlas.h"
#include "platform/render/paint/draw_list.h"

namespace shabgard {
namespace {

/// Blends two packed pixels, two bytes at a time; `weight` is 0..256.
uint32_t mixPacked(uint32_t from, uint32_t to, uint32_t weight) {
  constexpr uint32_t kEvenBytes = 0x00ff00ff;
  const uint32_t even = (from & kEvenBytes) * (256 - weight) + (to & kEvenBytes) * weight;
  const uint32_t odd = (from >> 8 & kEvenBytes) * (256 - weight) + (to >> 8 & kEvenBytes) * weight;
  return (even >> 8 & kEvenBytes) | (odd & ~kEvenBytes);
}

/// A page as the inner loop reads it. Kept apart from the page, since the loop's writes to the frame's bytes
/// could otherwise change, for all the compiler knows, the page's size and place between two pixels.
struct Texels {
  explicit Texels(const Bitmap& page)
      : pixels(page.pixels.data()),
        width(page.width),
        across(static_cast<float>(page.width * 256)),
        down(static_cast<float>(page.height * 256)),
        lastX((page.width - 1) * 256 - 1),
        lastY((page.height - 1) * 256 - 1) {}

  /// Where `u` and `v` (0..1 over the page) fall, in steps of a 256th of a pixel.
  int column(float u) const { return std::clamp(static_cast<int>(u * across - 127.5f), 0, lastX); }
  int row(float v) const { return std::clamp(static_cast<int>(v * down - 127.5f), 0, lastY); }

  /// Filtered at a column and a row.
  Pixel sample(int x, int y) const {
    const Pixel* corner = pixels + static_cast<ptrdiff_t>(y >> 8) * width + (x >> 8);
    const auto packed = [corner](ptrdiff_t offset) { return std::bit_cast<uint32_t>(corner[offset]); };
    const uint32_t topLeft = packed(0), topRight = packed(1), bottomLeft = packed(width),
                   bottomRight = packed(width + 1);
    // Flat art is mostly one colour, or none, over four texels; mixing them changes nothing there.
    if (topLeft == topRight && topLeft == bottomLeft && topLeft == bottomRight)
      return std::bit_cast<Pixel>(topLeft);
    return std::bit_cast<Pixel>(mixPacked(mixPacked(topLeft, topRight, x & 255),
                                          mixPacked(bottomLeft, bottomRight, x & 255), y & 255));
  }

  const Pixel* pixels;
  ptrdiff_t width;
  float across, down;
  int lastX, lastY;
};

void blend(Pixel& under, Pixel texel, Pixel tint) {
  const unsigned keep = 255 - scaleByte(texel.a, tint.a);
  const auto channel = [keep](unsigned below, unsigned above, unsigned factor) {
    return static_cast<uint8_t>(std::min(255u, (below * keep + above * factor + 127) / 255));
  };
  under = {channel(under.r, texel.r, tint.r), channel(under.g, texel.g, tint.g),
           channel(under.b, texel.b, tint.b), 255};
}

/// The point of the line from `from` to `to` at the fraction `t`.
Vertex along(const Vertex& from, const Vertex& to, float t) {
  return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.u + (to.u - from.u) * t,
          from.v + (to.v - from.v) * t, from.color};
}

/// The first pixel whose centre lies at or after `coordinate`; neighbouring triangles never share a pixel.
int firstPixel(float coordinate, int limit) {
  return static_cast<int>(std::clamp(std::ceil(coordinate - 0.5f), 0.f, static_cast<float>(limit)));
}

/// Rows from `first` to before `end`: one band's.
struct Rows {
  int first, end;
};

/// What a quad later in a band covers with opaque colours; `after` is the place in the band's list of its
/// first triangle, so that it hides only those before.
struct Cover {
  int after;
  PixelRect pixels;
};

/// Calls `draw(from, to)` for the stretches of the columns from `first` to before `end` of row `y` that no
/// cover hides.
template <class Draw>
void drawUncovered(std::span<const Cover> covers, int y, int first, int end, Draw draw) {
  constexpr int kMost = 32;
  std::array<std::pair<int, int>, kMost> hidden;
  int count = 0;
  for (const Cover& cover : covers) {
    const PixelRect& pixels = cover.pixels;
    if (y < pixels.y0 || y >= pixels.y1 || pixels.x1 <= first || pixels.x0 >= end) continue;
    if (count == kMost) break;  // the rest are drawn over, as they would be with no covers
    hidden[count++] = {pixels.x0, pixels.x1};
  }
  std::sort(hidden.begin(), hidden.begin() + count);
  for (int i = 0; i < count && first < end; ++i) {
    if (hidden[i].first > first) draw(first, std::min(hidden[i].first, end));
    first = std::max(first, hidden[i].second);
  }
  if (first < end) draw(first, end);
}

void drawTriangle(Bitmap& frame, Rows rows, const Bitmap& page, std::span<const Cover> covers, Vertex top,
                  Vertex middle, Vertex bottom) {
  if (top.y > middle.y) std::swap(top, middle);
  if (middle.y > bottom.y) std::swap(middle, bottom);
  if (top.y > middle.y) std::swap(top, middle);

  const Texels texels(page);
  const int firstRow = std::max(firstPixel(top.y, frame.height), rows.first);
  const int endRow = std::min(firstPixel(bottom.y, frame.height), rows.end);
  for (int y = firstRow; y < endRow; ++y) {
    const float centre = y + 0.5f;
    const auto crossing = [centre](const Vertex& from, const Vertex& to) {
      return along(from, to, (centre - from.y) / (to.y - from.y));
    };
    Vertex left = crossing(top, bottom);
    Vertex right = centre < middle.y ? crossing(top, middle) : crossing(middle, bottom);
    if (left.x > right.x) std::swap(left, right);

    const float perPixel = 1 / (right.x - left.x);
    const float acrossU = right.u - left.u, acrossV = right.v - left.v;
    const Pixel tint = left.color;
    // An opaque texel under an opaque tint hides what lies below: the blend comes to the tinted texel alone.
    const bool opaqueTint = tint.a == 255, plain = tint == Pixel{255, 255, 255, 255};
    Pixel* row = &frame.at(0, y);
    const float leftX = left.x, leftU = left.u, leftV = left.v;
    // Along a row of an upright quad, v stays as it is; the page's row is found once.
    const bool level = acrossV == 0;
    const int levelRow = texels.row(leftV);
    drawUncovered(covers, y, firstPixel(left.x, frame.width), firstPixel(right.x, frame.width),
                  [=](int from, int end) {
                    for (int x = from; x < end; ++x) {
                      const float t = (x + 0.5f - leftX) * perPixel;
                      const Pixel texel = texels.sample(texels.column(leftU + acrossU * t),
                                                        level ? levelRow : texels.row(leftV + acrossV * t));
                      if (texel.a == 255 && opaqueTint) {
                        row[x] = plain ? texel
                                       : Pixel{scaleByte(texel.r, tint.r), scaleByte(texel.g, tint.g),
                                               scaleByte(texel.b, tint.b), 255};
                      } else if (texel != Pixel{}) {
                        blend(row[x], texel, tint);
                      }
                    }
                  });
  }
}

/// The rows that a triangle covers, as `drawTriangle` counts them.
Rows rowsOf(const Vertex& a, const Vertex& b, const Vertex& c, int height) {
  const float low = std::min({a.y, b.y, c.y}), high = std::max({a.y, b.y, c.y});
  return {firstPixel(low, height), firstPixel(high, height)};
}

constexpr int kBandRows = 16;
/// Narrower covers save less than they cost to look at.
constexpr int kLeastCover = 16;

uint64_t mixedIn(uint64_t hash, uint64_t value) {
  hash = (hash ^ value) * 0x9e3779b97f4a7c15;
  return hash ^ hash >> 31;
}

uint64_t hashOf(const Vertex& vertex) {
  return mixedIn(mixedIn(std::bit_cast<uint64_t>(std::array{vertex.x, vertex.y}),
                         std::bit_cast<uint64_t>(std::array{vertex.u, vertex.v})),
                 std::bit_cast<uint32_t>(vertex.color));
}

}  // namespace

/// A band of rows, the triangles over it this frame and what they came to.
struct SoftwareDisplay::Band {
  Rows rows;
  /// Each a batch and the place of the triangle's first index, in drawing order.
  std::vector<std::pair<int, int>> triangles;
  /// In the order of their places in `triangles`.
  std::vector<Cover> covers;
  uint64_t hash = 0;
  uint64_t drawnHash = 0;
  bool drawn = false;
};

/// Threads that wait for a frame's bands, and draw them side by side with the caller.
class SoftwareDisplay::Pool {
 public:
  explicit Pool(int others) {
    for (int i = 0; i < others; ++i) threads_.emplace_back([this] { serve(); });
  }
  ~Pool() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    for (auto& thread : threads_) thread.join();
  }

  /// Runs `work(i)` for every i below `count`, on all threads, and returns when all are done.
  void run(int count, const std::function<void(int)>& work) {
    if (count == 0) return;
    {
      const std::lock_guard lock(mutex_);
      work_ = &work;
      count_ = count;
      next_ = 0;
      unfinished_ = count;
      ++round_;
    }
    changed_.notify_all();
    takeTurns();
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return unfinished_ == 0; });
    work_ = nullptr;
  }

 private:
  void takeTurns() {
    for (;;) {
      const int index = next_.fetch_add(1);
      if (index >= count_) return;
      (*work_)(index);
      if (unfinished_.fetch_sub(1) == 1) {
        const std::lock_guard lock(mutex_);
        finished_.notify_all();
      }
    }
  }

  void serve() {
    long seen = 0;
    for (;;) {
      {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return stopping_ || (round_ != seen && work_); });
        if (stopping_) return;
        seen = round_;
      }
      takeTurns();
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::condition_variable finished_;
  const std::function<void(int)>* work_ = nullptr;
  int count_ = 0;
  std::atomic<int> next_ = 0;
  std::atomic<int> unfinished_ = 0;
  long round_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

SoftwareDisplay::SoftwareDisplay() = default;
SoftwareDisplay::~SoftwareDisplay() = default;

int SoftwareDisplay::bandCount() const { return static_cast<int>(bands_.size()); }

void SoftwareDisplay::draw(const DrawList& list, Atlas& atlas, int width, int height) {
  const bool pagesChanged = takeUploads(atlas);
  const bool resized = frame_.width != width || frame_.height != height;
  if (resized) {
    frame_ = Bitmap(width, height);
    bands_.assign(static_cast<size_t>((height + kBandRows - 1) / kBandRows), {});
    for (size_t i = 0; i < bands_.size(); ++i) {
      const int top = static_cast<int>(i) * kBandRows;
      bands_[i].rows = {top, std::min(top + kBandRows, height)};
    }
  }
  sortIntoBands(list);
  dirty_.clear();
  for (size_t i = 0; i < bands_.size(); ++i) {
    Band& band = bands_[i];
    if (pagesChanged || !band.drawn || band.hash != band.drawnHash) dirty_.push_back(static_cast<int>(i));
    band.drawn = true;
    band.drawnHash = band.hash;
  }
  bandsDrawn_ = static_cast<int>(dirty_.size());

  if (!pool_)
    pool_ = std::make_unique<Pool>(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())) - 1);
  const std::function<void(int)> work = [&](int index) { drawBand(list, bands_[dirty_[index]]); };
  pool_->run(static_cast<int>(dirty_.size()), work);
}

void SoftwareDisplay::sortIntoBands(const DrawList& list) {
  const uint64_t background = std::bit_cast<uint32_t>(list.background);
  for (Band& band : bands_) {
    band.triangles.clear();
    band.covers.clear();
    band.hash = mixedIn(0, background);
  }
  const PixelRect screen{0, 0, frame_.width, frame_.height};
  for (int b = 0; b < static_cast<int>(list.batches.size()); ++b) {
    const DrawList::Batch& batch = list.batches[b];
    const Vertex* vertices = &list.vertices[batch.firstVertex];
    const int end = batch.firstIndex + batch.indexCount;
    for (int i = batch.firstIndex; i < end; i += 3) {
      const Vertex &a = vertices[list.indices[i]], &c = vertices[list.indices[i + 1]],
                   &d = vertices[list.indices[i + 2]];
      const Rows rows = rowsOf(a, c, d, frame_.height);
      if (rows.first >= rows.end) continue;
      // Two triangles fanned from one corner are a quad, as the draw list makes it.
      if (i + 6 <= end && list.indices[i + 3] == list.indices[i] &&
          list.indices[i + 4] == list.indices[i + 2]) {
        const Vertex& last = vertices[list.indices[i + 5]];
        const PixelRect covered = opaque_.coveredBy(
            batch.page, {pages_[batch.page].width, pages_[batch.page].height}, a, c, d, last, screen);
        if (covered.width() >= kLeastCover && covered.height() > 0) {
          for (int band = covered.y0 / kBandRows; band <= (covered.y1 - 1) / kBandRows; ++band)
            bands_[band].covers.push_back({static_cast<int>(bands_[band].triangles.size()), covered});
        }
      }
      const uint64_t hash = mixedIn(mixedIn(mixedIn(hashOf(a), hashOf(c)), hashOf(d)), batch.page);
      for (int band = rows.first / kBandRows; band <= (rows.end - 1) / kBandRows; ++band) {
        bands_[band].triangles.emplace_back(b, i);
        bands_[band].hash = mixedIn(bands_[band].hash, hash);
      }
    }
  }
}

void SoftwareDisplay::drawBand(const DrawList& list, const Band& band) {
  std::fill(
      &frame_.at(0, band.rows.first),
      &frame_.at(0, band.rows.first) + static_cast<size_t>(frame_.width) * (band.rows.end - band.rows.first),
      list.background);
  size_t firstLater = 0;  // the first cover of a quad after the triangle drawn
  for (int place = 0; place < static_cast<int>(band.triangles.size()); ++place) {
    while (firstLater < band.covers.size() && band.covers[firstLater].after <= place) ++firstLater;
    const auto [b, i] = band.triangles[place];
    const DrawList::Batch& batch = list.batches[b];
    const Vertex* vertices = &list.vertices[batch.firstVertex];
    drawTriangle(frame_, band.rows, pages_[batch.page], std::span(band.covers).subspan(firstLater),
                 vertices[list.indices[i]], vertices[list.indices[i + 1]], vertices[list.indices[i + 2]]);
  }
}

bool SoftwareDisplay::takeUploads(Atlas& atlas) {
  bool changed = generation_ != atlas.generation();
  if (changed) {
    pages_.clear();
    opaque_.clear();
  }
  generation_ = atlas.generation();
  for (size_t i = pages_.size(); i < atlas.pages().size(); ++i) {
    pages_.emplace_back(atlas.pages()[i].width, atlas.pages()[i].height);
    changed = true;
  }
  atlas.upload([&](const Atlas::Upload& upload) {
    changed = true;
    for (int y = 0; y < upload.bitmap.height; ++y) {
      std::copy_n(&upload.bitmap.at(0, y), upload.bitmap.width,
                  &pages_[upload.page].at(upload.x, upload.y + y));
    }
    opaque_.note(upload);
  });
  return changed;
}

}  // namespace shabgard

#include "platform/render/paint/atlas.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <iterator>
#include <mutex>
#include <numeric>
#include <thread>

#include "platform/render/paint/draw_list.h"

namespace shabgard {
namespace {

constexpr int kLargestPage = 4096;
/// Rows that a settled page keeps free beyond its content, for what comes later (a new number's glyphs).
constexpr int kSpareRows = 64;
constexpr int kRowStep = 64;
constexpr int kBitmapsPerThread = 4;
/// Pixels that may be made and not yet handed to the display, so that a scene's load never holds all its
/// bitmaps at once.
constexpr size_t kMostPixelsInHand = 4 << 20;

/// Repeats the edge pixels once all round, so that filtering never reads a neighbour on the page.
Bitmap withGutter(const Bitmap& bitmap) {
  Bitmap result(bitmap.width + 2, bitmap.height + 2);
  if (bitmap.pixels.empty()) return result;
  for (int y = 0; y < result.height; ++y) {
    const Pixel* row = &bitmap.at(0, std::clamp(y - 1, 0, bitmap.height - 1));
    result.at(0, y) = row[0];
    std::copy_n(row, bitmap.width, &result.at(1, y));
    result.at(result.width - 1, y) = row[bitmap.width - 1];
  }
  return result;
}

}  // namespace

/// One helper thread that makes bitmaps while the frames go on.
struct Atlas::Later {
  struct Job {
    Place place;
    Maker maker;
  };

  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Job> waiting;
  std::deque<Upload> made;
  int busy = 0;
  bool stopping = false;
  std::thread thread{[this] { run(); }};  // last, so that all it uses is there first

  ~Later() {
    {
      const std::lock_guard lock(mutex);
      stopping = true;
    }
    changed.notify_all();
    thread.join();
  }

  void run() {
    std::unique_lock lock(mutex);
    for (;;) {
      changed.wait(lock, [&] { return stopping || !waiting.empty(); });
      if (stopping) return;
      Job job = std::move(waiting.front());
      waiting.pop_front();
      ++busy;
      lock.unlock();
      Upload upload{job.place.page, job.place.x, job.place.y, withGutter(job.maker())};
      lock.lock();
      --busy;
      made.push_back(std::move(upload));
      changed.notify_all();
    }
  }
};

Atlas::Atlas() = default;
Atlas::~Atlas() = default;
Atlas::Atlas(Atlas&&) noexcept = default;
Atlas& Atlas::operator=(Atlas&&) noexcept = default;

Region Atlas::add(int width, int height, Maker maker, Layer layer) {
  ++revision_;
  if (gathering_) {
    gathered_.push_back(pending_.size());
    pending_.push_back({{}, width + 2, height + 2, std::move(maker), layer});
    return {-static_cast<int>(gathered_.size())};
  }
  const Place place = findRoom(width + 2, height + 2, layer);
  pending_.push_back({place, width + 2, height + 2, std::move(maker), layer});
  return regionAt(place, width, height);
}

Region Atlas::regionAt(Place place, int width, int height) const {
  const float across = pages_[place.page].width, down = pages_[place.page].height;
  return {place.page, (place.x + 1) / across, (place.y + 1) / down, (place.x + 1 + width) / across,
          (place.y + 1 + height) / down};
}

void Atlas::placeGathered() {
  gathering_ = false;
  if (gathered_.empty()) return;
  ++revision_;
  std::vector<size_t> tallestFirst = gathered_;
  std::stable_sort(tallestFirst.begin(), tallestFirst.end(), [this](size_t a, size_t b) {
    return std::pair(pending_[a].height, pending_[a].width) >
           std::pair(pending_[b].height, pending_[b].width);
  });
  for (const size_t index : tallestFirst) {
    Pending& pending = pending_[index];
    pending.place = findRoom(pending.width, pending.height, pending.layer);
  }
  // A token's page is minus its place in `gathered_`, counted from 1.
  for (auto& layer : entries_) {
    for (auto& [key, rasterisations] : layer) {
      for (Entry& entry : rasterisations) {
        if (entry.region.page >= 0) continue;
        const Pending& pending = pending_[gathered_[static_cast<size_t>(-entry.region.page - 1)]];
        entry.region = regionAt(pending.place, pending.width - 2, pending.height - 2);
      }
    }
  }
  gathered_.clear();
}

Atlas::Place Atlas::findRoom(int width, int height, Layer layer) {
  const int across = pageSize_;
  Place place{};
  if (width > across || height > pageSize_) {
    pages_.push_back({width, height});
    fills_.push_back({layer, true, true, {}});
    return {static_cast<int>(pages_.size()) - 1, 0, 0};
  }
  for (int page = 0; page < static_cast<int>(pages_.size()); ++page) {
    if (fills_[page].layer == layer && !fills_[page].full && fitOnPage(page, width, height, place))
      return place;
  }
  pages_.push_back({across, pageSize_});
  fills_.push_back({layer, false, false, {{0, 0, across}}});
  fitOnPage(static_cast<int>(pages_.size()) - 1, width, height, place);
  return place;
}

/// The lowest place on the skyline, then the leftmost; the spans under it rise to its top.
bool Atlas::fitOnPage(int page, int width, int height, Place& place) {
  Fill& fill = fills_[page];
  std::vector<Span>& skyline = fill.skyline;
  const int across = pages_[page].width, down = pages_[page].height;
  size_t bestSpan = skyline.size();
  int bestTop = down + 1;
  for (size_t first = 0; first < skyline.size() && skyline[first].x + width <= across; ++first) {
    int top = 0;
    for (size_t span = first; span < skyline.size() && skyline[span].x < skyline[first].x + width; ++span)
      top = std::max(top, skyline[span].y);
    if (top + height <= down && top + height < bestTop) bestSpan = first, bestTop = top + height;
  }
  if (bestSpan == skyline.size()) return false;

  const int left = skyline[bestSpan].x, right = left + width;
  place = {page, left, bestTop - height};
  fill.usedWidth = std::max(fill.usedWidth, right);
  fill.usedHeight = std::max(fill.usedHeight, bestTop);
  auto covered = skyline.begin() + static_cast<std::ptrdiff_t>(bestSpan);
  auto beyond = covered;
  while (beyond != skyline.end() && beyond->x + beyond->width <= right) ++beyond;
  if (beyond != skyline.end() && beyond->x < right) {
    beyond->width -= right - beyond->x;
    beyond->x = right;
  }
  skyline.insert(skyline.erase(covered, beyond), {left, bestTop, width});
  // Neighbours at one height are one span.
  for (size_t i = 1; i < skyline.size();) {
    if (skyline[i].y == skyline[i - 1].y) {
      skyline[i - 1].width += skyline[i].width;
      skyline.erase(skyline.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  return true;
}

void Atlas::settle(DrawList& list) {
  placeGathered();
  for (int page = 0; page < static_cast<int>(pages_.size()); ++page) {
    if (!fills_[page].settled) settlePage(page, list);
  }
}

void Atlas::settlePage(int page, DrawList& list) {
  Fill& fill = fills_[page];
  fill.settled = true;
  const Page was = pages_[page];
  const int rows = (fill.usedHeight + kSpareRows + kRowStep - 1) / kRowStep * kRowStep;
  const Page now{fill.usedWidth, std::min(was.height, rows)};
  if (now.width == was.width && now.height == was.height) return;
  pages_[page] = now;
  ++revision_;

  // u and v were counted over the page's first size: the same pixels, counted over the new one.
  const auto move = [&](float& u, float& v) {
    u = u * static_cast<float>(was.width) / static_cast<float>(now.width);
    v = v * static_cast<float>(was.height) / static_cast<float>(now.height);
  };
  for (auto& layer : entries_) {
    for (auto& [key, rasterisations] : layer) {
      for (Entry& entry : rasterisations) {
        if (entry.region.page != page) continue;
        move(entry.region.u0, entry.region.v0);
        move(entry.region.u1, entry.region.v1);
      }
    }
  }
  for (const DrawList::Batch& batch : list.batches) {
    if (batch.page != page) continue;
    for (int i = batch.firstVertex; i < batch.firstVertex + batch.vertexCount; ++i)
      move(list.vertices[i].u, list.vertices[i].v);
  }
}

void Atlas::limitPageSize(int pixels) {
  if (pixels > 0) pageSize_ = std::min(kLargestPage, pixels);
}

void Atlas::takeMadeLater(const std::function<void(const Upload&)>& receive, bool all) {
  std::deque<Upload> made;
  {
    std::unique_lock lock(later_->mutex);
    if (all) later_->changed.wait(lock, [this] { return later_->waiting.empty() && later_->busy == 0; });
    made.swap(later_->made);
  }
  for (const Upload& upload : made) receive(upload);
}

void Atlas::uploadWithoutWaiting(const std::function<void(const Upload&)>& receive) {
  if (!inPlay_) return upload(receive);
  if (later_) takeMadeLater(receive, false);
  if (pending_.empty()) return;
  placeGathered();
  std::deque<Later::Job> jobs;
  for (Pending& pending : pending_) {
    receive(
        Upload{pending.place.page, pending.place.x, pending.place.y, Bitmap(pending.width, pending.height)});
    jobs.push_back({pending.place, std::move(pending.maker)});
  }
  pending_.clear();
  if (!later_) later_ = std::make_unique<Later>();
  {
    const std::lock_guard lock(later_->mutex);
    std::ranges::move(jobs, std::back_inserter(later_->waiting));
  }
  later_->changed.notify_all();
}

void Atlas::upload(const std::function<void(const Upload&)>& receive) {
  if (later_) takeMadeLater(receive, true);
  // Most frames have nothing to rasterise.
  if (pending_.empty()) return;
  placeGathered();
  const auto make = [this](size_t index) {
    const Pending& pending = pending_[index];
    return Upload{pending.place.page, pending.place.x, pending.place.y, withGutter(pending.maker())};
  };
  const size_t count = pending_.size();
  // Counted once: glibc reads a file for it, and a frame in play may have a picture to make.
  static const size_t processors = std::thread::hardware_concurrency();
  const size_t helpers = std::min<size_t>(count / kBitmapsPerThread, processors);
  if (helpers < 2) {
    for (size_t i = 0; i < count; ++i) receive(make(i));
    pending_.clear();
    return;
  }

  // The largest first, so that none of them is left to finish alone. Helpers make the bitmaps; this thread
  // hands each on as soon as it is made, and lets it go.
  std::vector<size_t> order(count);
  std::iota(order.begin(), order.end(), 0);
  const auto pixelsOf = [this](size_t index) {
    return static_cast<size_t>(pending_[index].width) * static_cast<size_t>(pending_[index].height);
  };
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return pixelsOf(a) > pixelsOf(b); });

  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Upload> made;
  // `order[first, last)` waits. A helper takes the largest that fits in hand, else the smallest, so that the
  // small ones go on while the large ones wait their turn.
  size_t first = 0, last = count, inHand = 0;
  const auto fits = [&](size_t index) {
    return inHand == 0 || inHand + pixelsOf(index) <= kMostPixelsInHand;
  };
  const auto work = [&] {
    std::unique_lock lock(mutex);
    for (;;) {
      changed.wait(lock, [&] { return first == last || fits(order[first]) || fits(order[last - 1]); });
      if (first == last) return;
      const size_t index = fits(order[first]) ? order[first++] : order[--last];
      inHand += pixelsOf(index);
      lock.unlock();
      Upload upload = make(index);
      lock.lock();
      made.push_back(std::move(upload));
      changed.notify_all();
    }
  };
  {
    std::vector<std::jthread> workers;
    for (size_t i = 0; i < helpers; ++i) workers.emplace_back(work);
    for (size_t delivered = 0; delivered < count; ++delivered) {
      std::unique_lock lock(mutex);
      changed.wait(lock, [&] { return !made.empty(); });
      const Upload upload = std::move(made.front());
      made.pop_front();
      lock.unlock();
      receive(upload);
      lock.lock();
      inHand -= static_cast<size_t>(upload.bitmap.width) * static_cast<size_t>(upload.bitmap.height);
      changed.notify_all();
    }
  }
  pending_.clear();
}

size_t Atlas::pixelCount() const {
  size_t count = 0;
  for (const Page& page : pages_) count += static_cast<size_t>(page.width) * page.height;
  return count;
}

void Atlas::clear() {
  const int generation = generation_ + 1, pageSize = pageSize_, revision = revision_ + 1;
  *this = Atlas();
  generation_ = generation;
  revision_ = revision;
  pageSize_ = pageSize;
}

}  // namespace shabgard

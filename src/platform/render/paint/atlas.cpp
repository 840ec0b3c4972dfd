#include "platform/render/paint/atlas.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

namespace shabgard {
namespace {

constexpr int kPageSize = 2048;
/// Anything wider or taller (a sky, a backdrop) gets a page of its own size.
constexpr int kWidestShared = 1024;
constexpr int kTallestShared = 640;
constexpr int kShelfStep = 8;
constexpr int kBitmapsPerThread = 4;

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

Region Atlas::add(int width, int height, Maker maker) {
  const Place place = findRoom(width + 2, height + 2);
  pending_.push_back({place, std::move(maker)});
  const float across = pages_[place.page].width, down = pages_[place.page].height;
  return {place.page, (place.x + 1) / across, (place.y + 1) / down, (place.x + 1 + width) / across,
          (place.y + 1 + height) / down};
}

Atlas::Place Atlas::findRoom(int width, int height) {
  if (width > kWidestShared || height > kTallestShared) return {addPage(width, height), 0, 0};

  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves_) {
    const bool fits = shelf.height >= height && shelf.next.x + width <= kPageSize;
    if (fits && shelf.height <= 2 * shelfHeight && (!best || shelf.height < best->height)) best = &shelf;
  }
  if (!best) {
    auto row = std::find_if(freeRows_.begin(), freeRows_.end(),
                            [&](const Place& free) { return free.y + shelfHeight <= kPageSize; });
    if (row == freeRows_.end()) row = freeRows_.insert(row, {addPage(kPageSize, kPageSize), 0, 0});
    best = &shelves_.emplace_back(Shelf{*row, shelfHeight});
    row->y += shelfHeight;
  }
  const Place place = best->next;
  best->next.x += width;
  return place;
}

int Atlas::addPage(int width, int height) {
  pages_.push_back({width, height});
  return static_cast<int>(pages_.size()) - 1;
}

void Atlas::upload(const std::function<void(const Upload&)>& receive) {
  // Most frames have nothing to rasterise, and counting the processors reads a file.
  if (pending_.empty()) return;
  std::atomic<size_t> next = 0;
  std::mutex mutex;
  std::vector<Upload> made;
  const auto makeNext = [&] {
    const size_t index = next++;
    if (index >= pending_.size()) return false;
    const auto& [place, maker] = pending_[index];
    Upload upload{place.page, place.x, place.y, withGutter(maker())};
    const std::lock_guard lock(mutex);
    made.push_back(std::move(upload));
    return true;
  };
  const auto deliver = [&] {
    std::vector<Upload> ready;
    {
      const std::lock_guard lock(mutex);
      ready.swap(made);
    }
    for (const Upload& upload : ready) receive(upload);
  };

  const size_t threads =
      std::min<size_t>(pending_.size() / kBitmapsPerThread, std::thread::hardware_concurrency());
  std::vector<std::jthread> helpers;
  for (size_t i = 1; i < threads; ++i) {
    helpers.emplace_back([&] {
      while (makeNext()) {
      }
    });
  }
  while (makeNext()) deliver();
  helpers.clear();
  deliver();
  pending_.clear();
}

size_t Atlas::pixelCount() const {
  size_t count = 0;
  for (const Page& page : pages_) count += static_cast<size_t>(page.width) * page.height;
  return count;
}

void Atlas::clear() {
  const int generation = generation_ + 1;
  *this = {};
  generation_ = generation;
}

}  // namespace shabgard

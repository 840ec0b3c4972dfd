#include "platform/render/display/software_display.h"

#include <algorithm>
#include <bit>
#include <cmath>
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

Pixel sample(const Bitmap& page, float u, float v) {
  const int x = std::clamp(static_cast<int>(u * (page.width * 256) - 127.5f), 0, (page.width - 1) * 256 - 1);
  const int y =
      std::clamp(static_cast<int>(v * (page.height * 256) - 127.5f), 0, (page.height - 1) * 256 - 1);
  const Pixel* corner = &page.at(x >> 8, y >> 8);
  const auto packed = [corner](int offset) { return std::bit_cast<uint32_t>(corner[offset]); };
  return std::bit_cast<Pixel>(mixPacked(mixPacked(packed(0), packed(1), x & 255),
                                        mixPacked(packed(page.width), packed(page.width + 1), x & 255),
                                        y & 255));
}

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

/// The rows `first`, `first + stride`... of the frame: one thread's share.
struct Rows {
  int first, stride;
};

void drawTriangle(Bitmap& frame, Rows rows, const Bitmap& page, Vertex top, Vertex middle, Vertex bottom) {
  if (top.y > middle.y) std::swap(top, middle);
  if (middle.y > bottom.y) std::swap(middle, bottom);
  if (top.y > middle.y) std::swap(top, middle);

  const int firstRow = firstPixel(top.y, frame.height), endRow = firstPixel(bottom.y, frame.height);
  for (int y = firstRow + (rows.first + rows.stride - firstRow % rows.stride) % rows.stride; y < endRow;
       y += rows.stride) {
    const float centre = y + 0.5f;
    const auto crossing = [centre](const Vertex& from, const Vertex& to) {
      return along(from, to, (centre - from.y) / (to.y - from.y));
    };
    Vertex left = crossing(top, bottom);
    Vertex right = centre < middle.y ? crossing(top, middle) : crossing(middle, bottom);
    if (left.x > right.x) std::swap(left, right);

    const float perPixel = 1 / (right.x - left.x);
    for (int x = firstPixel(left.x, frame.width), end = firstPixel(right.x, frame.width); x < end; ++x) {
      const Vertex point = along(left, right, (x + 0.5f - left.x) * perPixel);
      const Pixel texel = sample(page, point.u, point.v);
      if (texel != Pixel{}) blend(frame.at(x, y), texel, point.color);
    }
  }
}

}  // namespace

void SoftwareDisplay::draw(const DrawList& list, Atlas& atlas, int width, int height) {
  takeUploads(atlas);
  frame_ = Bitmap(width, height, list.background);
  const auto drawRows = [&](Rows rows) {
    for (const DrawList::Batch& batch : list.batches) {
      const Vertex* vertices = &list.vertices[batch.firstVertex];
      for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
        drawTriangle(frame_, rows, pages_[batch.page], vertices[list.indices[i]],
                     vertices[list.indices[i + 1]], vertices[list.indices[i + 2]]);
      }
    }
  };
  const int threads = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::jthread> workers;
  for (int i = 0; i < threads; ++i) workers.emplace_back(drawRows, Rows{i, threads});
}

void SoftwareDisplay::takeUploads(Atlas& atlas) {
  if (generation_ != atlas.generation()) pages_.clear();
  generation_ = atlas.generation();
  for (size_t i = pages_.size(); i < atlas.pages().size(); ++i) {
    pages_.emplace_back(atlas.pages()[i].width, atlas.pages()[i].height);
  }
  atlas.upload([this](const Atlas::Upload& upload) {
    for (int y = 0; y < upload.bitmap.height; ++y) {
      std::copy_n(&upload.bitmap.at(0, y), upload.bitmap.width,
                  &pages_[upload.page].at(upload.x, upload.y + y));
    }
  });
}

}  // namespace shabgard

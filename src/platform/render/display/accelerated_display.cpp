#include "platform/render/display/accelerated_display.h"

#include <algorithm>
#include <cmath>

#include "platform/render/paint/atlas.h"
#include "platform/render/paint/draw_list.h"

namespace shabgard {
namespace {

SDL_BlendMode premultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// A texture that is destroyed while it was the last one drawn with stays alive in the driver until something
/// else is drawn; with Mesa's software GL that is in our process. An empty triangle drawn with no texture
/// lets the old pages go before the new ones are made.
void letGoOfOldPages(SDL_Renderer* renderer) {
  const float corner[2] = {0, 0};
  const SDL_Color clear{0, 0, 0, 0};
  SDL_RenderGeometryRaw(renderer, nullptr, corner, 0, &clear, 0, nullptr, 0, 3, nullptr, 0, 0);
  SDL_RenderFlush(renderer);
}

/// Mesa's software driver drops what an opaque draw hides in whole tiles of 64 pixels a side. A quad is drawn
/// apart only where that pays for the calls that it takes.
constexpr int kTile = 64;
constexpr int kLeastTiles = 2;
constexpr float kLeastSide = 2 * kTile;
/// Opaque quads are drawn unblended where this many come one after another, as a wall's tiles do.
constexpr int kLeastOpaqueRun = 6;

/// A large quad is drawn only where its texels are not all clear when that leaves out `kLeastTiles` tiles'
/// worth of pixels, in at most so many parts.
constexpr size_t kMostInkedParts = 64;
/// The draw calls that a frame may take: quads are drawn apart, the farthest first, while they fit, with
/// some kept for the runs of opaque tiles that the world's nearer parts may bring.
constexpr int kMostCalls = 40;
constexpr int kCallsForOpaqueRuns = 8;

int wholeTiles(const PixelRect& area) {
  const auto across = [](int from, int to) { return std::max(0, to / kTile - (from + kTile - 1) / kTile); };
  return across(area.x0, area.x1) * across(area.y0, area.y1);
}

/// Tiles' worth of pixels.
int tilesIn(const std::vector<PixelRect>& parts) {
  long pixels = 0;
  for (const PixelRect& part : parts) pixels += static_cast<long>(part.width()) * part.height();
  return static_cast<int>(pixels / (kTile * kTile));
}

}  // namespace

std::unique_ptr<AcceleratedDisplay> AcceleratedDisplay::open(SDL_Window* window) {
  SdlOwned<SDL_Renderer> renderer(
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), premultipliedBlend()) != 0) return nullptr;
  return std::make_unique<AcceleratedDisplay>(std::move(renderer));
}

int AcceleratedDisplay::largestTexture() const {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_.get(), &info) != 0) return 0;
  return std::min(info.max_texture_width, info.max_texture_height);
}

void AcceleratedDisplay::present(const DrawList& list, Atlas& atlas) {
  takeUploads(atlas);
  SDL_Renderer* renderer = renderer_.get();
  SDL_SetRenderDrawColor(renderer, list.background.r, list.background.g, list.background.b, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  screen_ = {0, 0, width, height};
  calls_ = 0;
  for (size_t batch = 0; batch < list.batches.size(); ++batch) {
    // A call for the rest of each batch.
    callsHeld_ = static_cast<int>(list.batches.size() - batch) + kCallsForOpaqueRuns;
    drawBatch(list, list.batches[batch], atlas);
  }
  SDL_RenderPresent(renderer);
}

void AcceleratedDisplay::drawBatch(const DrawList& list, const DrawList::Batch& batch, const Atlas& atlas) {
  const Atlas::Page page = atlas.pages()[batch.page];
  const Vertex* vertices = &list.vertices[batch.firstVertex];
  const int* indices = &list.indices[batch.firstIndex];
  SDL_Renderer* renderer = renderer_.get();
  // The batch goes in runs of triangles, blended or (quads opaque through and through) not.
  int runStart = 0;
  bool runOpaque = false;
  const auto runUntil = [&](int index, bool opaque) {
    if (opaque == runOpaque) return;
    drawTriangles(list, batch, runStart, index - runStart, runOpaque);
    runStart = index;
    runOpaque = opaque;
  };
  const auto isQuad = [&](int i) {
    // Two triangles fanned from one corner: a quad, as the draw list makes it.
    return i + 6 <= batch.indexCount && indices[i + 3] == indices[i] && indices[i + 4] == indices[i + 2];
  };
  const auto whollyOpaque = [&](int i) {
    return isQuad(i) && opaque_.wholly(batch.page, page, vertices[indices[i]], vertices[indices[i + 1]],
                                       vertices[indices[i + 2]], vertices[indices[i + 5]]);
  };
  int opaqueUntil = 0;  // the end of the run of opaque quads found
  for (int i = 0; i < batch.indexCount;) {
    if (i >= opaqueUntil && whollyOpaque(i)) {
      int end = i + 6;
      while (end - i < kLeastOpaqueRun * 6 && whollyOpaque(end)) end += 6;
      if (end - i == kLeastOpaqueRun * 6) {
        while (whollyOpaque(end)) end += 6;
        opaqueUntil = end;
      }
    }
    if (i < opaqueUntil) {
      runUntil(i, true);
      i += 6;
      continue;
    }
    runUntil(i, false);
    if (!isQuad(i)) {
      i += 3;
      continue;
    }
    const Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]],
                 &d = vertices[indices[i + 5]];
    if (std::abs(c.x - a.x) < kLeastSide || std::abs(c.y - a.y) < kLeastSide) {
      i += 6;
      continue;
    }
    const PixelRect opaque = opaque_.coveredBy(batch.page, page, a, b, c, d, screen_);
    const bool opaqueApart = wholeTiles(opaque) >= kLeastTiles;
    // The pixels that the quad may touch, and of those the ones where its texels are not all clear.
    const PixelRect bounds{std::max(screen_.x0, static_cast<int>(std::floor(std::min(a.x, c.x)))),
                           std::max(screen_.y0, static_cast<int>(std::floor(std::min(a.y, c.y)))),
                           std::min(screen_.x1, static_cast<int>(std::ceil(std::max(a.x, c.x)))),
                           std::min(screen_.y1, static_cast<int>(std::ceil(std::max(a.y, c.y))))};
    inked_.clear();
    if (!opaque_.inkedParts(batch.page, page, a, b, c, d, bounds, inked_)) inked_.push_back(bounds);
    // The calls that drawing it apart takes: the run before it, its opaque part and the parts around it.
    const int runBefore = i > runStart ? 1 : 0;
    const int opaqueCalls = opaqueApart ? 1 : 0;
    const auto fits = [&](size_t parts) {
      return calls_ + runBefore + opaqueCalls + static_cast<int>(parts) + callsHeld_ <= kMostCalls;
    };
    const bool clearApart = inked_.size() <= kMostInkedParts &&
                            fits(opaqueApart ? 4 * inked_.size() : inked_.size()) &&
                            tilesIn({bounds}) - tilesIn(inked_) >= kLeastTiles;
    if (!clearApart && !(opaqueApart && fits(4))) {
      i += 6;
      continue;
    }
    if (!clearApart) inked_.assign(1, bounds);

    drawTriangles(list, batch, runStart, i - runStart, false);
    blended_.clear();
    if (opaqueApart) {
      const SDL_Rect inside{opaque.x0, opaque.y0, opaque.width(), opaque.height()};
      SDL_RenderSetClipRect(renderer, &inside);
      drawTriangles(list, batch, i, 6, true);
      // Around it: the rows above and below, and the columns on either side.
      const PixelRect around[] = {{screen_.x0, screen_.y0, screen_.x1, opaque.y0},
                                  {screen_.x0, opaque.y1, screen_.x1, screen_.y1},
                                  {screen_.x0, opaque.y0, opaque.x0, opaque.y1},
                                  {opaque.x1, opaque.y0, screen_.x1, opaque.y1}};
      for (const PixelRect& part : inked_) {
        for (const PixelRect& side : around) {
          const PixelRect both{std::max(part.x0, side.x0), std::max(part.y0, side.y0),
                               std::min(part.x1, side.x1), std::min(part.y1, side.y1)};
          if (!both.empty()) blended_.push_back(both);
        }
      }
    } else {
      blended_ = inked_;
    }
    for (const PixelRect& part : blended_) {
      const SDL_Rect clip{part.x0, part.y0, part.width(), part.height()};
      SDL_RenderSetClipRect(renderer, &clip);
      drawTriangles(list, batch, i, 6, false);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    i += 6;
    runStart = i;
  }
  drawTriangles(list, batch, runStart, batch.indexCount - runStart, runOpaque);
}

void AcceleratedDisplay::drawTriangles(const DrawList& list, const DrawList::Batch& batch, int firstIndex,
                                       int indexCount, bool opaque) {
  if (indexCount <= 0) return;
  SDL_Texture* texture = pages_[batch.page].get();
  SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : premultipliedBlend());
  const Vertex& first = list.vertices[batch.firstVertex];
  ++calls_;
  SDL_RenderGeometryRaw(renderer_.get(), texture, &first.x, sizeof(Vertex),
                        reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.u,
                        sizeof(Vertex), batch.vertexCount, &list.indices[batch.firstIndex + firstIndex],
                        indexCount, sizeof(int));
}

void AcceleratedDisplay::takeUploads(Atlas& atlas) {
  const bool renewed = generation_ != atlas.generation() && !pages_.empty();
  if (renewed) {
    pages_.clear();
    opaque_.clear();
    letGoOfOldPages(renderer_.get());
  }
  generation_ = atlas.generation();
  while (pages_.size() < atlas.pages().size()) {
    const auto [width, height] = atlas.pages()[pages_.size()];
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_SetTextureBlendMode(texture, premultipliedBlend());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    pages_.emplace_back(texture);
  }
  atlas.uploadWithoutWaiting([this](const Atlas::Upload& upload) {
    const SDL_Rect area{upload.x, upload.y, upload.bitmap.width, upload.bitmap.height};
    SDL_UpdateTexture(pages_[upload.page].get(), &area, upload.bitmap.pixels.data(), area.w * sizeof(Pixel));
    opaque_.note(upload);
  });
}

}  // namespace shabgard

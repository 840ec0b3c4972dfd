#include "platform/render/display/accelerated_display.h"

#include <algorithm>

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
/// else is drawn; with Mesa's software GL that is in our process. An empty triangle drawn with no texture lets
/// the old pages go before the new ones are made.
void letGoOfOldPages(SDL_Renderer* renderer) {
  const float corner[2] = {0, 0};
  const SDL_Color clear{0, 0, 0, 0};
  SDL_RenderGeometryRaw(renderer, nullptr, corner, 0, &clear, 0, nullptr, 0, 3, nullptr, 0, 0);
  SDL_RenderFlush(renderer);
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
  for (const DrawList::Batch& batch : list.batches) {
    const Vertex& first = list.vertices[batch.firstVertex];
    SDL_RenderGeometryRaw(renderer, pages_[batch.page].get(), &first.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.u,
                          sizeof(Vertex), batch.vertexCount, &list.indices[batch.firstIndex],
                          batch.indexCount, sizeof(int));
  }
  SDL_RenderPresent(renderer);
}

void AcceleratedDisplay::takeUploads(Atlas& atlas) {
  const bool renewed = generation_ != atlas.generation() && !pages_.empty();
  if (renewed) {
    pages_.clear();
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
  });
}

}  // namespace shabgard

// Preloaded into the real game by tools/bench/window/measure: counts its frames and draw calls without
// touching it. Each second it writes a line "SECONDS FRAMES MOST_DRAWS_A_FRAME LONGEST_FRAME_MS" to the
// file named by FRAME_PROBE, and once the time of the first picture and the renderer.

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;

struct Probe {
  Clock::time_point started = Clock::now(), second = started, last = started;
  std::FILE* out = std::fopen(std::getenv("FRAME_PROBE") ? std::getenv("FRAME_PROBE") : "/dev/stderr", "w");
  bool drawn = false;
  int frames = 0, draws = 0, mostDraws = 0;
  double longest = 0;

  static double seconds(Clock::duration span) { return std::chrono::duration<double>(span).count(); }

  void frameShown() {
    const Clock::time_point now = Clock::now();
    if (!drawn) std::fprintf(out, "first_picture %.3f\n", seconds(now - started));
    drawn = true;
    ++frames;
    mostDraws = std::max(mostDraws, draws);
    draws = 0;
    longest = std::max(longest, seconds(now - last) * 1000);
    last = now;
    if (now - second >= std::chrono::seconds(1)) {
      std::fprintf(out, "%.1f %d %d %.1f\n", seconds(now - started), frames, mostDraws, longest);
      std::fflush(out);
      second = now;
      frames = mostDraws = 0;
      longest = 0;
    }
  }
};

Probe& probe() {
  static Probe the;
  return the;
}

template <class Function>
Function real(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

struct RendererInfo {
  const char* name;
  unsigned flags, textureFormatCount, textureFormats[16];
  int widest, tallest;
};

}  // namespace

// The few calls of SDL's that tell a frame and a draw call, passed on unchanged.
extern "C" {

void* SDL_CreateRenderer(void* window, int index, unsigned flags) {
  static const auto create = real<void* (*)(void*, int, unsigned)>("SDL_CreateRenderer");
  static const auto describe = real<int (*)(void*, RendererInfo*)>("SDL_GetRendererInfo");
  void* renderer = create(window, index, flags);
  RendererInfo info{};
  if (renderer && describe(renderer, &info) == 0) std::fprintf(probe().out, "renderer %s\n", info.name);
  if (!renderer) std::fprintf(probe().out, "renderer none (flags %u)\n", flags);
  return renderer;
}

int SDL_RenderGeometryRaw(void* renderer, void* texture, const float* xy, int xyStride, const void* colours,
                          int colourStride, const float* uv, int uvStride, int vertices, const void* indices,
                          int indexCount, int indexSize) {
  static const auto draw =
      real<int (*)(void*, void*, const float*, int, const void*, int, const float*, int, int, const void*, int,
                   int)>("SDL_RenderGeometryRaw");
  ++probe().draws;
  return draw(renderer, texture, xy, xyStride, colours, colourStride, uv, uvStride, vertices, indices, indexCount,
              indexSize);
}

void SDL_RenderPresent(void* renderer) {
  static const auto present = real<void (*)(void*)>("SDL_RenderPresent");
  present(renderer);
  probe().frameShown();
}

int SDL_UpdateWindowSurface(void* window) {
  static const auto update = real<int (*)(void*)>("SDL_UpdateWindowSurface");
  const int result = update(window);
  ++probe().draws;
  probe().frameShown();
  return result;
}
}

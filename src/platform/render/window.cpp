#include "platform/render/window.h"

#include <malloc.h>

#include "platform/clock/game_time.h"
#include "platform/content/files.h"
#include "platform/content/reading.h"
#include "platform/core/free_memory.h"
#include "platform/core/strings.h"
#include "platform/render/art/rasterise.h"
#include "platform/render/display/accelerated_display.h"
#include "platform/render/paint/atlas.h"
#include "platform/render/picture.h"
#include "platform/render/screen.h"

namespace shabgard {
namespace {

constexpr int kIconPixels = 128;
constexpr SDL_Point kSmallestSize{480, 270};

/// Once it has freed one large bitmap, glibc keeps all later ones for reuse: some 30 MiB after a scene's
/// load. And each thread that rasterises would get a heap of its own, which keeps what it freed: two heaps
/// hold some 15 MiB less at the peak, and the load takes no longer.
void returnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
  constexpr int kLargeBlock = 256 * 1024;
  constexpr int kHeaps = 2;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_ARENA_MAX, kHeaps);
#endif
}

/// SDL's video subsystem, for as long as this lives.
struct Video {
  Video() {
#ifdef __LINUX__
    // Left to itself SDL ends on a driver that shows nothing, and on the way Wayland complains of its folder.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
    // A window without an accelerated renderer shows the software display through its surface. To choose how,
    // SDL would make an OpenGL context only to read the driver's vendor, which maps Mesa and its LLVM (some
    // 60 MiB) into a process that never draws with them; X11's own surface is what it chooses on Mesa anyway.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error("There is no display to play on.");
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

}  // namespace

struct Window::Parts {
  Video video;
  SdlOwned<SDL_Window> window;
  std::unique_ptr<AcceleratedDisplay> display;
  int settledGeneration = -1;  ///< The atlas's last generation whose pictures have all come in.
};

Window::Window() : parts_(std::make_unique<Parts>()) {
  returnLargeBlocksToTheSystem();
  const Node settings = loadContent("game.yaml")["window"];
  SDL_Window* window = SDL_CreateWindow(settings["title"].text().c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, static_cast<int>(screen().size().x),
                                        static_cast<int>(screen().size().y),
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) throw std::runtime_error(concat("The game's window cannot be opened: ", SDL_GetError()));
  parts_->window.reset(window);
  parts_->display = AcceleratedDisplay::open(window);
  if (parts_->display) screen().atlas().limitPageSize(parts_->display->largestTexture());
  SDL_SetWindowMinimumSize(window, kSmallestSize.x, kSmallestSize.y);
  if (const auto icon = settings["icon"].as<Picture>()) {
    SDL_SetWindowIcon(window,
                      surfaceOver(rasterise(icon.art(), icon.art(), kIconPixels, kIconPixels, {})).get());
  }
}

Window::~Window() = default;

Window::News Window::poll(const std::function<void(const SDL_Event&)>& listener) {
  News news;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    const bool minimised = event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_MINIMIZED;
    news.quit |= event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING;
    news.leftForeground |= minimised || event.type == SDL_APP_WILLENTERBACKGROUND;
    if (event.type == SDL_RENDER_DEVICE_RESET) screen().atlas().clear();
    listener(event);
  }
  int width = 0, height = 0;
  SDL_GetWindowSizeInPixels(parts_->window.get(), &width, &height);
  screen().resize(width, height);
  return news;
}

Vec2 Window::units() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(parts_->window.get(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

void Window::present() {
  gameTime().keepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  screen().warm();
  if (parts_->display) {
    parts_->display->present(screen().compose(), screen().atlas());
  } else {
    const SdlOwned<SDL_Surface> frame = surfaceOver(screen().capture());
    SDL_SetSurfaceBlendMode(frame.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(frame.get(), nullptr, SDL_GetWindowSurface(parts_->window.get()), nullptr);
    SDL_UpdateWindowSurface(parts_->window.get());
  }
  const Atlas& atlas = screen().atlas();
  if (atlas.generation() != parts_->settledGeneration && atlas.pendingCount() == 0) {
    parts_->settledGeneration = atlas.generation();
    returnFreedMemory();
  }
}

}  // namespace shabgard

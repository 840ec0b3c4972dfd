// tools/bench/window/window_shots SCRIPT: runs a drive script at 1280 x 720 (seed 7), but takes each
// `shot FILE` through the window's display on SDL's default renderer instead of the software display, and
// writes the frame read back from it as raw RGBA bytes (1280 x 720 x 4), to be compared with `cmp` between
// builds. Needs a display (Xvfb).
#include <SDL.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "platform/render/display/accelerated_display.h"
#include "platform/render/screen.h"

namespace shabgard {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

int run(const char* path) {
  EngineOptions options = driverOptions();
  options.width = kWidth, options.height = kHeight, options.seed = 7;
  std::ostringstream printed;
  Driver driver(options, 60, printed);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 3;
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window = SDL_CreateWindow("shots", 0, 0, kWidth, kHeight, 0);
  const auto display = window ? AcceleratedDisplay::open(window) : nullptr;
  if (!display) return 3;
  std::ifstream script(path);
  for (std::string line; std::getline(script, line);) {
    if (!line.starts_with("shot ")) {
      driver.execute(line);
      continue;
    }
    // The first frame hands the pictures to the display; the second is the one read.
    for (int frame = 0; frame < 2; ++frame) {
      screen().warm();
      display->present(screen().compose(), screen().atlas());
    }
    std::vector<char> pixels(kWidth * kHeight * 4);
    if (SDL_RenderReadPixels(SDL_GetRenderer(window), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                             kWidth * 4) != 0) {
      return 4;
    }
    std::ofstream(line.substr(5), std::ios::binary)
        .write(pixels.data(), static_cast<std::streamsize>(pixels.size()));
  }
  std::cout << printed.str();
  return 0;
}

}  // namespace
}  // namespace shabgard

int main(int argc, char** argv) { return argc == 2 ? shabgard::run(argv[1]) : 2; }

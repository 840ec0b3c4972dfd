/*
 * Asks SDL for folders and throws its error text when it gives none.
 */
#include "platform/engine/folders.h"

#include <SDL.h>

#include <stdexcept>

namespace shabgard {
namespace {

std::string take(char* folder) {
  if (!folder) throw std::runtime_error(SDL_GetError());
  std::string result = folder;
  // SDL leaves this string to the caller, so it is freed once copied.
  SDL_free(folder);
  return result;
}

}  // namespace

std::string programFolder() { return take(SDL_GetBasePath()); }
std::string userDataFolder(const char* application) { return take(SDL_GetPrefPath(nullptr, application)); }

}  // namespace shabgard

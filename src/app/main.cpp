#include <exception>
#include <filesystem>
#include <random>

#include "app/all_components.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/folders.h"
#include "platform/scene/scenes.h"

namespace shabgard {
namespace {

/// A server at this address is the one that ./play starts, which makes its own certificate.
constexpr const char* kThisMachine = "https://127.0.0.1:";

/// A build folder has the content beside the program; an installation has it under share/.
std::string contentFolder() {
  const std::string beside = programFolder() + "content";
  return std::filesystem::exists(beside) ? beside : programFolder() + "../share/shabgard";
}

void play() {
  addAllComponents();
  EngineOptions options;
  options.contentFolders = {contentFolder()};
  options.savePath = userDataFolder("shabgard") + "save.db";
  options.seed = std::random_device()();
  options.simulated = false;
  options.serverUrl = SHABGARD_SERVER;
  if (options.serverUrl.starts_with(kThisMachine)) {
    options.certificateFile = userDataFolder("shabgard") + "server/certificate.pem";
  }

  Engine engine(options);
  scenes().load(0);
  engine.switchScene();
  engine.run();
}

}  // namespace
}  // namespace shabgard

int main() {
  try {
    shabgard::play();
    return 0;
  } catch (const std::exception& error) {
    shabgard::log(error.what());
    return 1;
  }
}

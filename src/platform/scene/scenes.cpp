/*
 * Finds scene files by name, reads one ahead as a blueprint and swaps it into the world. A request
 * only leaves a pending load behind; `switchIfReady` later builds the objects and replaces the
 * scene. The load's state is shared with the handles given out, so a handle learns through `done`
 * that its load has ended.
 */
#include "platform/scene/scenes.h"

#include <future>

#include "platform/content/files.h"
#include "platform/content/reading.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/scene/loading/blueprint.h"
#include "platform/scene/loading/builder.h"
#include "platform/scene/world.h"

namespace shabgard {
namespace {

// Without a slash `rfind` gives npos, and npos + 1 wraps to 0, so the whole path is kept.
std::string_view lastName(std::string_view path) { return path.substr(path.rfind('/') + 1); }

/// The scene's path below `scenes/`, or "".
std::string pathOf(std::string_view name) {
  for (std::string& path : listContent("scenes", ".yaml")) {
    if (sameScene(lastName(path), name)) return std::move(path);
  }
  return {};
}

}  // namespace

bool sameScene(std::string_view name, std::string_view other) { return toLower(name) == toLower(other); }

struct SceneLoad::State {
  std::string name;
  std::future<Blueprint> blueprint;
  bool done = false;

  // A deferred future answers `deferred`, not `timeout`, so such a load counts as read at once and
  // does its reading inside `get`.
  bool reading() const { return blueprint.wait_for(std::chrono::seconds(0)) == std::future_status::timeout; }
};

bool SceneLoad::done() const { return !state_ || state_->done; }

float SceneLoad::progress() const {
  if (done()) return 1;
  return state_->reading() ? 0 : SceneLoad::kProgressWhenRead;
}

Scenes::Scenes(bool simulated) : simulated_(simulated) {}
Scenes::~Scenes() = default;

bool Scenes::has(std::string_view name) const { return !pathOf(name).empty(); }

std::string Scenes::nameAt(int index) const {
  return loadContent("game.yaml")["scenes"].as<List<std::string>>()[index];
}

void Scenes::load(std::string_view name) { begin(name, false); }
SceneLoad Scenes::loadInBackground(std::string_view name) { return begin(name, !simulated_); }

SceneLoad Scenes::begin(std::string_view name, bool inBackground) {
  const std::string path = pathOf(name);
  if (path.empty()) {
    log(concat("There is no scene named '", name, "'"));
    return {};
  }
  if (pending_.state_) pending_.state_->done = true;  // the later wish holds
  pending_.state_ = std::make_shared<SceneLoad::State>();
  pending_.state_->name = lastName(path);
  pending_.state_->blueprint =
      std::async(inBackground ? std::launch::async : std::launch::deferred, Blueprint::ofScene, path);
  return pending_;
}

bool Scenes::switchIfReady() {
  if (pending_.done() || pending_.state_->reading()) return false;
  // Taken out before anything is built, so a load asked for while the new objects wake stays
  // pending for the next call.
  const auto load = std::move(pending_.state_);
  load->done = true;
  std::unique_ptr<Object> scene;
  try {
    // `get` also rethrows what went wrong while reading on the other thread.
    scene = build(load->blueprint.get());
  } catch (const ContentError& error) {
    if (simulated_ || current_.empty()) throw;
    log(error.what());
    return false;
  }
  const bool first = current_.empty();
  current_ = load->name;
  // Residents enter before the scene, so its objects find them when they wake. `replaceScene`
  // spares only the kept ones.
  if (first) {
    for (const Template& resident : loadContent("game.yaml")["residents"].as<List<Template>>()) {
      resident.spawn();
    }
  }
  world().replaceScene(std::move(scene));
  return true;
}

}  // namespace shabgard

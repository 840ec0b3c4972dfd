/*
 * Builds the data of animation controllers from content. `withUsedFiles` first folds the files
 * listed under `use` into one tree; `ControllerReader` then walks its layers, states and
 * transitions, and has `ClipReader` read the clips that the states name. Parameters are numbered
 * as they are first mentioned, so the table of defaults is widened along the way. Files asked for
 * by name are read once and shared, while content written in place gets data of its own.
 */
#include "platform/animation/controller.h"

#include <mutex>

#include "platform/animation/clip_reader.h"
#include "platform/content/files.h"
#include "platform/content/reading.h"
#include "platform/core/strings.h"

namespace shabgard {
namespace {

constexpr int kDeepestUse = 16;

/// Poses and clips of `change` replace their namesakes whole; layers and their states are merged.
Node extended(const Node& base, const Node& change) {
  const auto replaced = [&](std::string_view section) {
    // Merging gives the full set of names, and the loop then puts the changed entries back whole.
    // If `run` has `keys` and `loop` in the base but only `keys` in the change, the result has no
    // `loop`. A missing section is stood in for by the base's own.
    Node::Entries entries =
        merged(base[section], change[section] ? change[section] : base[section]).entries();
    for (auto& [name, value] : entries) {
      if (change[section].has(name)) value = change[section][name];
    }
    return Node(std::move(entries), change.place());
  };
  const auto joined = [&](std::string_view section) {
    return change[section] ? merged(base[section], change[section]) : base[section];
  };
  // `use` is left out, as its files are already folded in.
  return Node(Node::Entries{{"poses", replaced("poses")},
                            {"clips", replaced("clips")},
                            {"parameters", joined("parameters")},
                            {"layers", joined("layers")}},
              change.place());
}

Node withUsedFiles(const Node& file, int depth = 0) {
  file.allowOnly({"use", "poses", "clips", "parameters", "layers"});
  Node whole;
  for (const Node& name : file["use"].flattened()) {
    // Tested before the load, so files that use each other in a circle end in an error instead of
    // endless recursion.
    if (depth > kDeepestUse) name.fail(concat("the animation '", name.text(), "' uses itself"));
    // Later files in the list override earlier ones, and the file itself, laid on last, overrides
    // them all.
    whole = extended(whole, withUsedFiles(loadNamed("animation", "animations", name), depth + 1));
  }
  return extended(whole, file);
}

/// What a file without layers means: each clip is a state, and a trigger of its name starts it.
Node impliedLayers(const Node& clips) {
  // Clips `idle` and `hit` give one layer, `Base`, with states `idle` and `hit`, each entered from
  // `any` by the parameter of its own name.
  Node::Entries states, triggers;
  for (const auto& [name, clip] : clips.entries()) {
    states.emplace_back(name, Node(Node::Entries{{"clip", Node(name, clip.place())}}, clip.place()));
    triggers.emplace_back(name, Node(name, clip.place()));
  }
  const Node layer(Node::Entries{{"states", Node(states)}, {"any", Node(triggers)}}, clips.place());
  return Node(Node::Entries{{"Base", layer}});
}

/// Reads the layers, states and parameters of one controller.
class ControllerReader {
 public:
  explicit ControllerReader(const Node& file) : file_(withUsedFiles(file)) {}

  // Good for one call, since the result is moved out at the end.
  std::shared_ptr<const ControllerData> read(std::string name) {
    result_.name = std::move(name);
    const Node layers = file_["layers"] ? file_["layers"] : impliedLayers(file_["clips"]);
    for (const auto& [layerName, description] : layers.entries()) readLayer(layerName, description);
    // Comes after the layers, so a value given here replaces the 1 that `readState` may have put
    // in for a speed.
    for (const auto& [parameter, value] : file_["parameters"].entries()) {
      const int index = result_.parameters.add(parameter);
      result_.defaults.resize(result_.parameters.count());
      result_.defaults[index].value = value.as<float>();
    }
    // Covers parameters that are mentioned in tests or tags but given no value.
    result_.defaults.resize(result_.parameters.count());
    return std::make_shared<const ControllerData>(std::move(result_));
  }

 private:
  void readLayer(const std::string& name, const Node& description) {
    description.allowOnly({"states", "any", "weight"});
    const Node& states = description["states"];
    if (states.entries().empty()) description.fail("a layer needs a state");
    stateNames_.clear();
    // All names must be known before a transition is read, as it may lead to a state further down;
    // `next` and transitions are stored as places in this list.
    for (const auto& [stateName, state] : states.entries()) stateNames_.push_back(stateName);

    AnimationLayer layer{name, {}, readTransitions(description["any"]), description["weight"].valueOr(1.f)};
    for (const auto& [stateName, state] : states.entries()) {
      // `like` looks among the states of this layer only.
      layer.states.push_back(readState(stateName, entryWithInherited(states, Node(stateName), "state")));
    }
    result_.layers.push_back(std::move(layer));
  }

  AnimationState readState(const std::string& name, const Node& description) {
    description.allowOnly({"clip", "speed", "fade", "to", "next", "tags", "final", "like"});
    AnimationState state;
    state.name = name;
    state.clips = readClips(description["clip"]);
    state.transitions = readTransitions(description["to"]);
    state.fade = description["fade"].valueOr(state.fade);
    state.final = description["final"].valueOr(false);
    if (const Node& next = description["next"]) state.next = readChoice(next, stateNames_);
    for (const Node& tag : description["tags"].flattened())
      state.tags.push_back(result_.parameters.add(tag.text()));
    // A list may give both kinds: 1.5 and a name set the fixed speed and the parameter. Of two
    // entries of the same kind, the later counts.
    for (const Node& speed : description["speed"].flattened()) {
      if (const auto factor = parseFloat(speed.text())) {
        state.speed = *factor;
      } else {
        state.speedParameter = result_.parameters.add(speed.text());
        // A speed parameter that the file gives no value starts at 1.
        if (!file_["parameters"].has(speed.text())) {
          result_.defaults.resize(result_.parameters.count());
          result_.defaults[state.speedParameter].value = 1;
        }
      }
    }
    return state;
  }

  std::vector<AnimationChoice> readClips(const Node& clips) {
    // A lone clip name becomes a single choice, tested as an `else` entry would be.
    if (clips.isText()) return {{clips_.clip(clips), ParameterTest(Node("else"), result_.parameters)}};
    std::vector<AnimationChoice> choices;
    for (const auto& [name, when] : clips.entries()) {
      // Choices keep the order in which the file has them.
      choices.push_back({clips_.clip(Node(name, when.place())), ParameterTest(when, result_.parameters)});
    }
    return choices;
  }

  std::vector<AnimationChoice> readTransitions(const Node& transitions) {
    std::vector<AnimationChoice> choices;
    for (const auto& [state, when] : transitions.entries()) {
      choices.push_back(
          {readChoice(Node(state, when.place()), stateNames_), ParameterTest(when, result_.parameters)});
    }
    return choices;
  }

  const Node file_;
  ControllerData result_;
  // Holds references to the two members above, so they must be declared first and the reader must
  // not be copied or moved.
  ClipReader clips_{file_, result_};
  std::vector<std::string> stateNames_;  ///< Of the layer being read.
};

}  // namespace

AnimationController AnimationController::fromContent(const Node& nameOrFile) {
  AnimationController controller;
  if (!nameOrFile.isText()) {
    // An empty node leaves the controller without data, and an `Animator` then plays nothing.
    if (nameOrFile) controller.data_ = ControllerReader(nameOrFile).read({});
    return controller;
  }
  static std::mutex mutex;
  static StringMap<std::shared_ptr<const ControllerData>> files;
  // Held through the whole read, so two threads cannot read the same file twice. The used files
  // come through `loadNamed` and not through this method, which would lock again.
  const std::lock_guard lock(mutex);
  auto& data = files[nameOrFile.text()];
  if (!data)
    data = ControllerReader(loadNamed("animation", "animations", nameOrFile)).read(nameOrFile.text());
  // Equal names give the same data, so setting the same controller again leaves an animator's
  // playback running.
  controller.data_ = data;
  return controller;
}

AnimationController AnimationController::named(std::string_view name) {
  // Looks for the file first, so an unknown name gives an empty controller and never reaches the
  // loading.
  if (!readContent(concat("animations/", name, ".yaml"))) return {};
  return fromContent(Node(std::string(name)));
}

std::string_view AnimationController::name() const {
  return data_ ? std::string_view(data_->name) : std::string_view();
}

}  // namespace shabgard

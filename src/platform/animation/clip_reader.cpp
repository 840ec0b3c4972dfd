/*
 * Turns the clip descriptions of a content file into `AnimationClip`s with one track per channel.
 * `clip` reads a clip once and walks its keys in order of time; `readKey` gathers the pose of a
 * key through `readPose`, which follows named poses and hands single settings to `readProperty`.
 * Channels are numbered by `channel` as they are met and are shared by all clips of the
 * controller. Within one pose, a later setting of the same channel replaces an earlier one.
 */
#include "platform/animation/clip_reader.h"

#include <algorithm>

#include "platform/content/reading.h"
#include "platform/core/strings.h"
#include "platform/scene/component_type.h"

namespace shabgard {
namespace {

// Circles are found by counting depth, from 0 to 16, so an honest chain of more than 17 entries is
// refused too.
constexpr int kDeepestNesting = 16;

const Node& entry(const Node& section, const Node& name, std::string_view what, int depth) {
  if (depth > kDeepestNesting) name.fail(concat("the ", what, " '", name.text(), "' builds on itself"));
  if (!section.has(name.text())) {
    std::vector<std::string> names;
    for (const auto& [key, value] : section.entries()) names.push_back(key);
    name.unknownName(what, name.text(), names);
  }
  return section[name.text()];
}

/// A clip is shared by objects with different components, so any type's operation will do.
void checkCall(const AnimationClip::Call& call, const Node& line) {
  bool known = false;
  for (const auto& type : componentTypes().all()) {
    const Operation* operation = type->operation(call.operation);
    if (operation && operation->parameterCount == call.arguments.size()) return;
    known = known || operation;
  }
  // Some component has the operation, so the message is about the arguments and not about the
  // name.
  if (known) line.fail(concat("wrong number of arguments for '", call.operation, "'"));

  std::vector<std::string> names;
  for (const auto& type : componentTypes().all()) {
    for (const Operation& operation : type->operations) names.emplace_back(operation.name);
  }
  line.unknownName("operation", call.operation, names);
}

AnimationClip::Call readCall(float time, const Node& line) {
  // The line "play hit" calls `play` with the one argument "hit".
  const auto words = split(trim(line.text()), ' ');
  AnimationClip::Call call{time, std::string(words.front()), {}};
  for (std::size_t i = 1; i < words.size(); ++i)
    call.arguments.emplace_back(std::string(words[i]), line.place());
  checkCall(call, line);
  return call;
}

float readNumberOrSwitch(const Node& value) {
  return value.text() == "true" || value.text() == "false" ? value.as<bool>() : value.as<float>();
}

}  // namespace

Node entryWithInherited(const Node& section, const Node& name, std::string_view what, int depth) {
  // Own settings win whole and are not merged inside: a clip with its own `keys` takes none of the
  // inherited ones, but may still take their `loop`. The result keeps its `like`, so callers must
  // allow that name.
  const Node& own = entry(section, name, what, depth);
  if (!own.has("like")) return own;
  Node::Entries entries = own.entries();
  const Node inherited = entryWithInherited(section, own["like"], what, depth + 1);
  for (const auto& setting : inherited.entries()) {
    if (!own.has(setting.first)) entries.push_back(setting);
  }
  return Node(std::move(entries), own.place());
}

int ClipReader::clip(const Node& name) {
  // States that name the same clip share one index.
  if (const auto known = read_.find(name.text()); known != read_.end()) return known->second;
  const Node description = entryWithInherited(file_["clips"], name, "clip");
  description.allowOnly({"keys", "loop", "length", "hold", "like"});

  AnimationClip clip;
  std::map<int, Track> tracks;
  // Below 0, so that a first key at time 0 passes the test for rising times.
  float last = -1;
  for (const auto& [timeText, key] : description["keys"].entries()) {
    const auto time = Node(timeText, key.place()).as<float>();
    if (time < 0 || time <= last) key.fail("keys go in order of time, from 0 on");
    readKey(last = time, key, clip, tracks);
  }
  // Keys at 0, 0.5 and 1.2 give a length of 1.2 unless one is set; a clip with no keys has length
  // 0, and then it does not loop whatever it says.
  clip.length = description["length"].valueOr(std::max(last, 0.f));
  clip.loops = description["loop"].valueOr(false) && clip.length > 0;

  Pose held;
  readPose(description["hold"], held);
  // A held value replaces the whole track that the keys may have made for that channel, leaving
  // one constant key at time 0.
  for (const auto& [index, value] : held) tracks[index] = {index, {{0, value, Ease::Step}}};
  for (auto& [index, track] : tracks) {
    // Has to wait until the track has all its keys and `clip.loops` is settled.
    track.smoothOut(clip.loops);
    clip.tracks.push_back(std::move(track));
  }
  controller_.clips.push_back(std::move(clip));
  return read_[name.text()] = static_cast<int>(controller_.clips.size()) - 1;
}

void ClipReader::readKey(float time, const Node& key, AnimationClip& clip, std::map<int, Track>& tracks) {
  Ease ease = Ease::Smooth;
  // A key may also be a pose name or a list of poses; it then has no calls and keeps the smooth
  // ease.
  if (key.isMap()) {
    ease = key["ease"].valueOr(ease);
    for (const Node& line : key["call"].flattened()) clip.calls.push_back(readCall(time, line));
  }
  Pose pose;
  // The pose is gathered before keys are made, so a channel set twice at one time still gets a
  // single key.
  readPose(key, pose);
  for (const auto& [index, value] : pose) {
    // A switch has nothing between on and off, so it jumps whatever ease the key asks for.
    const bool isSwitch = controller_.channels[index].property == Channel::Property::Active;
    tracks[index].channel = index;
    tracks[index].keys.push_back({time, value, isSwitch ? Ease::Step : ease});
  }
}

void ClipReader::readPose(const Node& description, Pose& pose, int depth) {
  for (const Node& part : description.flattened()) {
    if (part.isText()) {
      // Only a step through a named pose raises the depth, which is enough to stop poses that name
      // each other.
      readPose(entry(file_["poses"], part, "pose", depth), pose, depth + 1);
      continue;
    }
    // The named pose goes in first, so that the settings beside it can override it.
    readPose(part["pose"], pose, depth);
    for (const auto& [target, properties] : part.entries()) {
      if (target == "pose" || target == "ease" || target == "call") continue;
      if (properties.isText()) {
        // Bare text stands for the angle: `arm: 30` turns `arm` to 30.
        readProperty(target, "angle", properties, pose);
      } else {
        for (const auto& [name, value] : properties.entries()) readProperty(target, name, value, pose);
      }
    }
  }
}

void ClipReader::readProperty(const std::string& target, const std::string& name, const Node& value,
                              Pose& pose) {
  using enum Channel::Property;
  const auto set = [&](Channel::Property property, float number) {
    pose[channel({target, property})] = number;
  };

  if (name == "scale") {
    const auto scale = value.as<Vec2>();
    set(ScaleX, scale.x);
    set(ScaleY, scale.y);
  } else if (name == "color") {
    const auto color = value.as<Color>();
    set(Red, color.r);
    set(Green, color.g);
    set(Blue, color.b);
    set(Alpha, color.a);
  } else if (const auto words = split(name, '.'); words.size() == 2) {
    const FieldType::Kind kind = componentTypes().named(words[0], value).field(words[1], value).type->kind;
    // Relies on the order of `FieldType::Kind`, in which the kinds a channel can hold come no
    // later than `Bool`.
    if (kind > FieldType::Kind::Bool) value.fail(concat("'", name, "' is not a number or a boolean"));
    // `Animator.speed` keys the field `speed` of the component `Animator` on the target.
    pose[channel({target, Field, std::string(words[0]), std::string(words[1])})] = readNumberOrSwitch(value);
  } else {
    // The place in this list is cast to `Channel::Property`, so both must keep the same order:
    // "angle" is at 2, as `Angle` is.
    static const std::vector<std::string> kNames{"x",      "y",   "angle", "scaleX", "scaleY",
                                                 "active", "red", "green", "blue",   "alpha"};
    set(static_cast<Channel::Property>(readChoice(Node(name, value.place()), kNames)),
        readNumberOrSwitch(value));
  }
}

int ClipReader::channel(const Channel& wanted) {
  auto& channels = controller_.channels;
  // When nothing matches, the index equals the old size, which is where the new channel lands.
  // Channels are only appended, so indices already handed out stay good.
  const auto index = std::ranges::find(channels, wanted) - channels.begin();
  if (index == std::ssize(channels)) channels.push_back(wanted);
  return static_cast<int>(index);
}

}  // namespace shabgard

/*
 * Plays one layer: a state is picked, its clip runs on the clock, and the pose comes out as one
 * sample per channel. `decide` may change the state or the clip, `advance` moves the time and
 * gathers the calls passed, and `sample` reads the tracks and blends in the fade. Each change of
 * state goes through `enter`, which keeps tags, clip, clock and fade in step. The parameters are
 * borrowed and written to: the time, the tags and used triggers all land there.
 */
#include "platform/animation/layer_player.h"

#include <algorithm>
#include <cmath>

#include "platform/core/vec2.h"

namespace shabgard {
namespace {

/// A bone that has turned a whole circle must not unwind in a fade; a wide swing of an arm must.
float withoutFullTurns(float from, float to) {
  // From 370 to 5 is a difference of 365, so the fade starts at 5 + 5 = 10. From 200 to 0 stays as
  // it is.
  constexpr float kWidestSwing = 270;
  return std::abs(from - to) > kWidestSwing ? to + std::remainder(from - to, 360.f) : from;
}

}  // namespace

LayerPlayer::LayerPlayer(const ControllerData& controller, const AnimationLayer& layer,
                         std::span<Parameter> parameters)
    : weight(layer.weight),
      controller_(&controller),
      layer_(&layer),
      parameters_(parameters),
      samples_(controller.channels.size()) {
  // `enter` first takes off the tags of the present state, so they must be on before `restart`
  // calls it.
  markTags(1);
  restart();
}

// Without a clip, or with one of no length, this is 1, so that `next` follows at once.
float LayerPlayer::progress() const { return clip_ && clip_->length > 0 ? laps_ + time_ / clip_->length : 1; }

void LayerPlayer::restart() {
  sampled_ = false;
  enter(0);
}

// True says that the state exists, not that it was entered: a final state refuses, and a looping
// one that already plays just goes on.
bool LayerPlayer::play(std::string_view stateName) {
  const auto found = std::ranges::find(layer_->states, stateName, &AnimationState::name);
  if (found == layer_->states.end()) return false;
  const bool goesOn = &*found == &state() && clip_ && clip_->loops;
  if (!goesOn && !state().final) enter(static_cast<int>(found - layer_->states.begin()));
  return true;
}

void LayerPlayer::decide() {
  // Must come before the tests, which may read it.
  parameters_[ParameterNames::kTime].value = progress();
  if (!state().final && takeFirstOpen(layer_->fromAnyState)) return;
  if (takeFirstOpen(state().transitions)) return;
  if (state().next != AnimationState::kNone && progress() >= 1) return enter(state().next);

  if (const AnimationClip* clip = chooseClip(); clip != clip_) {
    // The new clip takes over at the same share of its lap: 0.5 s into a clip of 2 s becomes 0.25
    // s into one of 1 s.
    time_ = clip ? (progress() - laps_) * clip->length : 0;
    clip_ = clip;
    beginFade();
  }
}

// Only a trigger starts the present state anew: a standing condition would do so in every frame.
bool LayerPlayer::takeFirstOpen(const std::vector<AnimationChoice>& transitions) {
  for (const auto& [target, when] : transitions) {
    if (!when.holds(parameters_)) continue;
    // `useUpTriggers` stands first so that triggers are cleared on a change to another state too.
    if (!when.useUpTriggers(parameters_) && target == state_) continue;
    enter(target);
    return true;
  }
  return false;
}

void LayerPlayer::enter(int state) {
  // `markTags` reads the present state, so one call belongs on each side of the assignment. The
  // clip is chosen after both, since its condition may test a tag.
  markTags(-1);
  state_ = state;
  markTags(1);
  clip_ = chooseClip();
  time_ = 0;
  laps_ = 0;
  fresh_ = true;
  beginFade();
}

void LayerPlayer::markTags(float change) {
  for (const int tag : state().tags) parameters_[tag].value += change;
}

const AnimationClip* LayerPlayer::chooseClip() const {
  for (const auto& [clip, when] : state().clips) {
    if (when.holds(parameters_)) return &controller_->clips[clip];
  }
  return nullptr;
}

void LayerPlayer::beginFade() {
  fadeLeft_ = sampled_ ? state().fade : 0;
  // The samples are those last given out, so a fade that interrupts another starts from the
  // blended pose.
  if (fadeLeft_ > 0) fadeFrom_ = samples_;
}

void LayerPlayer::advance(float seconds, Calls& calls) {
  fadeLeft_ = std::max(fadeLeft_ - seconds, 0.f);
  if (!clip_) return;
  float speed = state().speed;
  if (state().speedParameter != AnimationState::kNone) speed *= parameters_[state().speedParameter].value;

  // Calls count if later than `from`; -1 lets those at time 0 through.
  float from = fresh_ ? -1 : time_;
  fresh_ = false;
  time_ += seconds * speed;
  while (true) {
    for (const AnimationClip::Call& call : clip_->calls) {
      if (call.time > from && call.time <= time_) calls.push_back(&call);
    }
    // With a length of 1, going from 0.9 to 1.2 passes the calls after 0.9, then wraps to 0.2 and
    // passes those from 0 to 0.2. The negated test also ends the loop if the time is not a number.
    if (!clip_->loops || !(time_ >= clip_->length)) break;
    time_ -= clip_->length;
    ++laps_;
    from = -1;
  }
  if (!clip_->loops) {
    time_ = std::clamp(time_, 0.f, clip_->length);
  } else if (time_ < 0) {
    // Played backwards, a loop comes in again from its end: -0.25 in a clip of 1 s becomes 0.75.
    time_ = clip_->length + std::fmod(time_, clip_->length);
  }
}

const std::vector<LayerPlayer::Sample>& LayerPlayer::sample() {
  sampled_ = true;
  std::ranges::fill(samples_, Sample{});
  if (clip_) {
    for (const Track& track : clip_->tracks) samples_[track.channel] = {track.at(time_), 1};
  }
  if (fadeLeft_ <= 0) return samples_;

  const float old = fadeLeft_ / state().fade;
  for (std::size_t i = 0; i < samples_.size(); ++i) {
    Sample from = fadeFrom_[i];
    Sample& to = samples_[i];
    // The old pose has no value here to blend with, so only the cover grows.
    if (from.cover == 0) {
      to.cover *= 1 - old;
      continue;
    }
    if (controller_->channels[i].property == Channel::Property::Angle) {
      from.value = withoutFullTurns(from.value, to.value);
    }
    const float cover = mix(to.cover, from.cover, old);
    // Values are weighed by cover: if the new clip does not key the channel, the old value stays
    // whole while its cover fades.
    to = {mix(to.value, from.value, from.cover * old / cover), cover};
  }
  return samples_;
}

}  // namespace shabgard

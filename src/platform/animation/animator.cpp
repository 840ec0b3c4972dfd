/*
 * Plays a controller's layers on a tree of objects. `playback` builds the running state
 * (parameters, bound channels and layer players) when it is first needed and again when
 * `controller` changes, so parameter values do not outlive a change of controller. In a frame,
 * `advance` lets the layers choose their states and move on, `pose` mixes their samples and writes
 * the channels, and the clips' calls go out last.
 */
#include "platform/animation/animator.h"

#include <algorithm>

#include "platform/animation/layer_player.h"
#include "platform/clock/game_time.h"
#include "platform/core/strings.h"

namespace shabgard {

/// One controller playing on one tree of objects.
struct Animator::Playback {
  // Needs a controller with data, since the initialisers read through it; `playback` makes sure of
  // that.
  Playback(const AnimationController& playing, Object& root)
      : controller(playing), parameters(playing.data()->defaults), mixed(playing.data()->channels.size()) {
    const ControllerData& data = *controller.data();
    for (const Channel& channel : data.channels) channels.emplace_back(channel, root);
    for (const AnimationLayer& layer : data.layers) layers.emplace_back(data, layer, parameters);
  }

  Parameter* parameter(std::string_view name) {
    const int index = controller.data()->parameters.find(name);
    return index < 0 ? nullptr : &parameters[index];
  }

  LayerPlayer* layer(std::string_view name) {
    const auto found =
        std::ranges::find_if(layers, [&](const auto& each) { return each.layer().name == name; });
    return found == layers.end() ? nullptr : &*found;
  }

  const LayerPlayer* layerAt(int index) const {
    return index >= 0 && index < std::ssize(layers) ? &layers[index] : nullptr;
  }

  /// Lays each layer over those before it, and moves the objects.
  void pose() {
    std::ranges::fill(mixed, LayerPlayer::Sample{});
    for (LayerPlayer& player : layers) {
      const auto& samples = player.sample();
      for (std::size_t i = 0; i < samples.size(); ++i) {
        // A layer of weight 0.5 whose sample has cover 1 takes a share of 0.5 over what lies
        // below.
        const float share = samples[i].cover * player.weight;
        if (share <= 0) continue;
        // The first layer to touch a channel mixes with its resting value, which `take` notes;
        // later layers mix with the result so far, as its cover is then 1.
        const float below = mixed[i].cover > 0 ? mixed[i].value : channels[i].take();
        mixed[i] = {mix(below, samples[i].value, share), 1};
      }
    }
    for (std::size_t i = 0; i < channels.size(); ++i) {
      if (mixed[i].cover > 0) {
        channels[i].write(mixed[i].value);
      } else {
        // No layer moves this channel now, so its resting value goes back.
        channels[i].release();
      }
    }
  }

  const AnimationController controller;
  std::vector<Parameter> parameters;
  std::vector<BoundChannel> channels;
  std::vector<LayerPlayer> layers;
  std::vector<LayerPlayer::Sample> mixed;
};

Animator::Playback* Animator::playback() const {
  // `controller` is a public field that may be assigned at any time, so its data is compared on
  // each call.
  if ((playback_ ? playback_->controller.data() : nullptr) != controller.data()) {
    if (const auto old = std::move(playback_)) {
      // The old channels let go before new ones are bound; otherwise the new ones would note an
      // animated value as the resting one.
      for (BoundChannel& channel : old->channels) channel.release();
    }
    if (controller.data()) playback_ = std::make_shared<Playback>(controller, object());
  }
  return playback_.get();
}

void Animator::setTrigger(std::string_view name) {
  if (Parameter* parameter = playback() ? playback_->parameter(name) : nullptr) *parameter = {1, true};
}

void Animator::setFloat(std::string_view name, float value) {
  // Clears the trigger mark as well, which is how `resetTrigger` works.
  if (Parameter* parameter = playback() ? playback_->parameter(name) : nullptr) *parameter = {value, false};
}

float Animator::getFloat(std::string_view name) const {
  const Parameter* parameter = playback() ? playback_->parameter(name) : nullptr;
  return parameter ? parameter->value : 0;
}

void Animator::setLayerWeight(std::string_view layer, float weight) {
  if (LayerPlayer* player = playback() ? playback_->layer(layer) : nullptr) player->weight = clamp01(weight);
}

float Animator::layerWeight(std::string_view layer) const {
  const LayerPlayer* player = playback() ? playback_->layer(layer) : nullptr;
  return player ? player->weight : 0;
}

bool Animator::inState(std::string_view name, int layer) const {
  const LayerPlayer* player = playback() ? playback_->layerAt(layer) : nullptr;
  return player && player->state().name == name;
}

float Animator::progress(int layer) const {
  const LayerPlayer* player = playback() ? playback_->layerAt(layer) : nullptr;
  return player ? player->progress() : 0;
}

void Animator::play(std::string_view name) {
  if (!playback()) return;
  for (LayerPlayer& player : playback_->layers) {
    // If several layers have a state of this name, the first one to accept it is the only one that
    // changes.
    if (player.play(name)) break;
  }
  noteState();
}

void Animator::noteState() {
  // Callers make sure that `playback_` exists.
  const LayerPlayer* first = playback_->layerAt(0);
  if (first && state != first->state().name) state = first->state().name;
}

void Animator::checkContent(const Node& fields) {
  if (!controller.data()) return;
  for (const Channel& channel : controller.data()->channels) {
    // Bound just to see whether the target is there; without `take` or `write` the object stays as
    // it is.
    if (BoundChannel(channel, object()).found()) continue;
    fields.fail(concat("the animation keys '", channel.target, "', but there is no such object below '",
                       object().name(), "' or it lacks what is keyed"));
  }
}

// So that nothing is ever drawn in the rig's straight stand.
void Animator::start() {
  if (!playback()) return;
  noteState();
  const std::shared_ptr<Playback> playing = playback_;
  playing->pose();
}

void Animator::disable() {
  // If the object is still active, only the component was switched off and its place is kept.
  // Otherwise triggers are cleared and the layers restart, while the other parameters keep their
  // values.
  if (object().active() || !playback_) return;
  for (Parameter& parameter : playback_->parameters) {
    if (parameter.trigger) parameter = {};
  }
  for (LayerPlayer& player : playback_->layers) player.restart();
  noteState();
}

void Animator::advance() {
  if (!playback()) return;
  const std::shared_ptr<Playback> playing = playback_;  // An event may change the controller.
  const float seconds = speed * (realTime ? gameTime().realFrameTime() : frameTime());
  LayerPlayer::Calls calls;
  for (LayerPlayer& player : playing->layers) {
    player.decide();
    player.advance(seconds, calls);
  }
  noteState();
  playing->pose();
  // An operation finds the objects as this frame has posed them.
  for (const AnimationClip::Call* call : calls) object().send(call->operation, call->arguments);
}

void advanceAnimators() {
  forEach<Animator>([](Animator& animator) {
    if (animator.live()) animator.advance();
  });
}

}  // namespace shabgard

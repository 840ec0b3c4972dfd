/*
 * Keeps a list of playbacks, one for each playing `Sound`, and moves their time on in `advance`.
 * `start` and `end` add and remove entries and keep the flag of the `Sound` in step; the speaker
 * is told of each step only if there is one. `sceneChanged` gathers the recipes in use and has the
 * speaker prepare them.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/sound.h"
#include "platform/audio/synthesis/recipe.h"
#include "platform/scene/loading/prototypes.h"
#include "platform/scene/world.h"

namespace shabgard {

using namespace synthesis;

namespace {

constexpr float kLongestRingOut = 4;  // Seconds.
constexpr float kLowestPitch = 0.05f;
constexpr float kFullVolumeShare = 0.35f;  // Of a clip's range.

float fallOff(float distance, float range) {
  // With a range of 10, the gain is full up to 3.5, half at 6.75 and 0 from 10 on.
  return std::clamp((1 - distance / range) / (1 - kFullVolumeShare), 0.f, 1.f);
}

}  // namespace

Speaker::Tone Audio::toneOf(const Playback& playback) const {
  const Sound& sound = *playback.sound;
  float gain = std::clamp(sound.volume, 0.f, 1.f);
  if (listener_ && playback.recipe->range > 0) {
    gain *= fallOff((sound.object().position() - *listener_).length(), playback.recipe->range);
  }
  // The lowest pitch keeps time moving, so that a clip that does not loop comes to its end.
  return {gain, std::max(sound.pitch, kLowestPitch), sound.loop};
}

void Audio::start(Sound& sound) {
  // The `Sound` must have a clip. The recipe is kept apart from it, as the clip may be changed
  // during play.
  Playback& playback = playbacks_.emplace_back(Playback{&sound, &sound.clip.recipe()});
  sound.playing_ = true;
  if (speaker_) playback.voice = speaker_->start(*playback.recipe, toneOf(playback));
}

void Audio::end(Sound& sound, Ending ending) {
  // The `Sound` must be playing, or there is no entry to find.
  const auto playback = std::ranges::find(playbacks_, &sound, &Playback::sound);
  const Speaker::Tone tone = toneOf(*playback);
  const bool isShort = !tone.loop && playback->recipe->seconds() <= kLongestRingOut;
  // A short clip that rings out keeps its voice, but with its entry gone no change of tone reaches
  // it any more.
  if (speaker_ && (ending == Ending::Cut || !isShort)) speaker_->stop(playback->voice);
  sound.playing_ = false;
  playbacks_.erase(playback);
}

void Audio::sceneChanged() {
  if (!speaker_) return;
  std::unordered_set<const Recipe*> wanted;
  const auto gather = [&](const Object& tree) {
    for (const Sound* sound : tree.allInChildren<Sound>(Search::All)) {
      if (sound->clip) wanted.insert(&sound->clip.recipe());
    }
  };
  if (World::exists()) {
    for (const auto& top : world().tops()) gather(*top);
  }
  if (Prototypes::exists()) {
    for (const Object* prototype : Prototypes::current().all()) gather(*prototype);
  }
  // Sounds still playing stay wanted, even if no object names their recipe now.
  for (const Playback& playback : playbacks_) wanted.insert(playback.recipe);
  speaker_->prepare(wanted);
}

void Audio::playOnce(const Recipe& recipe, float volume) {
  if (speaker_) speaker_->start(recipe, {.gain = volume});
}

void Audio::advance(float seconds, std::optional<Vec2> listener) {
  listener_ = listener;
  for (Playback& playback : playbacks_) {
    const Speaker::Tone tone = toneOf(playback);
    const float length = playback.recipe->seconds();
    // Pitch shortens a clip: at 2, one of 3 s is over in 1.5 s.
    playback.played += seconds * tone.pitch;
    if (tone.loop) playback.played = std::fmod(playback.played, length);
    // A loop has just been wrapped below its length, so it stays playing. The flag must be set
    // before the entries are removed by it.
    playback.sound->playing_ = playback.played < length;
    if (speaker_) speaker_->change(playback.voice, tone);
  }
  std::erase_if(playbacks_, [](const Playback& playback) { return !playback.sound->playing_; });
  if (speaker_) speaker_->advance(seconds);
}

}  // namespace shabgard

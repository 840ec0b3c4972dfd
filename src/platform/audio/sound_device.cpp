/*
 * Plays voices through a limited pool of OpenAL sources, with samples made by a workshop. `start`
 * adds a voice and orders its recipe if need be; `advance` collects what has been made, fades out
 * and removes voices, and gives sources to those that wait. A source is either in the free list or
 * held by one voice, and a recipe has at most one buffer. `prepare` lets go of buffers that are no
 * longer wanted and orders short sounds ahead of time.
 */
#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/audio/speaker.h"
#include "platform/audio/synthesis/synthesiser.h"
#include "platform/audio/workshop.h"
#include "platform/core/free_memory.h"

namespace shabgard {

using namespace synthesis;

namespace {

constexpr size_t kSourceCount = 48;
constexpr long kMostAlike = 4;            // Voices of one recipe; more would only be louder.
constexpr float kLongestLateness = 0.3f;  // Seconds after which an effect is better not heard at all.
constexpr float kFadeTime = 0.04f;        // OpenAL ramps a change of gain, but clicks at a stop.
constexpr float kMasterGain = 0.8f;
constexpr float kLongestShortSound = 5;  // Seconds: longer ones, the music, are made when first asked for.

/// Plays through OpenAL. A voice waits without a source while its samples are being made, and a loop also
/// while it is out of earshot.
class SoundDevice final : public Speaker {
 public:
  SoundDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    alcMakeContextCurrent(context_);
    alListenerf(AL_GAIN, kMasterGain);
    // A source joins the list in the loop's last step, which the break skips, so a device that
    // offers fewer simply gives a smaller pool.
    for (ALuint source = 0; freeSources_.size() < kSourceCount; freeSources_.push_back(source)) {
      alGenSources(1, &source);
      if (alGetError() != AL_NO_ERROR) break;
    }
  }

  ~SoundDevice() override {
    // Sources go before buffers, as OpenAL does not delete a buffer that a source still holds; the
    // context goes after both.
    for (Playing& playing : voices_) dropSource(playing);
    alDeleteSources(static_cast<ALsizei>(freeSources_.size()), freeSources_.data());
    for (const auto& [recipe, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

  Voice start(const Recipe& recipe, Tone tone) override {
    // Voices count from 1, so 0 is found by no later call.
    if (!tone.loop && tone.gain <= 0) return 0;
    const auto alike = [&](const Playing& other) {
      return other.recipe == &recipe && !other.tone.loop && !other.stopped;
    };
    // Voices stand in order of starting, so the oldest gives way. Marked as stopped, it no longer
    // counts as alike while it fades.
    if (std::ranges::count_if(voices_, alike) >= kMostAlike)
      stop(std::ranges::find_if(voices_, alike)->voice);
    // `ordered_` keeps a recipe from being ordered twice while it is being made.
    if (!buffers_.contains(&recipe) && ordered_.insert(&recipe).second) workshop_.hurry(recipe);
    tryToSound(voices_.emplace_back(Playing{++lastVoice_, &recipe, tone}));
    return lastVoice_;
  }

  void change(Voice voice, Tone tone) override {
    Playing* playing = find(voice);
    if (!playing || playing->stopped || playing->tone == tone) return;
    playing->tone = tone;
    // Counts anew from here, both for the fade after a gain of 0 and for the lateness of an
    // effect.
    playing->waited = 0;
    if (playing->source) applyTone(*playing);
  }

  void prepare(const std::unordered_set<const Recipe*>& wanted) override {
    std::unordered_set<const Recipe*> sounding;
    // Includes voices that still wait for a source: their buffer must not go either.
    for (const Playing& playing : voices_) sounding.insert(playing.recipe);
    std::erase_if(buffers_, [&](const auto& entry) {
      const auto& [recipe, buffer] = entry;
      if (wanted.contains(recipe) || sounding.contains(recipe)) return false;
      alDeleteBuffers(1, &buffer);
      return true;
    });
    for (const Recipe* recipe : wanted) {
      if (recipe->seconds() <= kLongestShortSound && !buffers_.contains(recipe) &&
          ordered_.insert(recipe).second)
        workshop_.order(*recipe);
    }
  }

  void stop(Voice voice) override {
    // Silence comes first and the source is let go later, in `advance`. The pitch is kept so that
    // the fade does not bend the sound. `change` ignores stopped voices, so the mark is set after
    // it.
    change(voice, {.gain = 0, .pitch = find(voice) ? find(voice)->tone.pitch : 1});
    if (Playing* playing = find(voice)) playing->stopped = true;
  }

  void advance(float seconds) override {
    const std::vector<Workshop::Made> collected = workshop_.collect();
    for (const Workshop::Made& made : collected) {
      // Taken off the list even if a buffer exists, so that the recipe can be ordered again after
      // `prepare` has dropped it.
      ordered_.erase(made.recipe);
      if (buffers_.contains(made.recipe)) continue;
      ALuint& buffer = buffers_[made.recipe];
      alGenBuffers(1, &buffer);
      const auto bytes = static_cast<ALsizei>(made.samples.size() * sizeof(made.samples[0]));
      alBufferData(buffer, AL_FORMAT_MONO16, made.samples.data(), bytes, kSampleRate);
    }
    // The synthesiser's workspace and samples, freed as each sound was handed on.
    if (!collected.empty() && ordered_.empty()) returnFreedMemory();
    for (Playing& playing : voices_) {
      // Tested before this frame's time is added, so one long frame cannot cut the fade short.
      // With frames of 0.016 s, a voice silenced just before gives up its source in the fourth,
      // when 0.048 s have been counted.
      const bool faded = playing.tone.gain <= 0 && playing.waited > kFadeTime;
      playing.waited += seconds;
      if (playing.source && (faded || hasEnded(playing.source))) {
        dropSource(playing);
        // A loop out of earshot stays in the list without a source, and starts again from its
        // beginning once it has gain.
        playing.stopped |= !playing.tone.loop;
      }
      // An effect whose samples or source come too late is dropped instead of sounding out of
      // place.
      if (!playing.source && !playing.tone.loop && playing.waited > kLongestLateness) playing.stopped = true;
      tryToSound(playing);
    }
    // A stopped voice stays until its source is back in the pool.
    std::erase_if(voices_, [](const Playing& playing) { return playing.stopped && !playing.source; });
  }

 private:
  struct Playing {
    Voice voice;
    const Recipe* recipe;
    Tone tone;
    ALuint source = 0;
    float waited = 0;  ///< Seconds since its tone was set.
    bool stopped = false;
  };

  // The pointer holds only until `voices_` next grows or shrinks.
  Playing* find(Voice voice) {
    const auto found = std::ranges::find(voices_, voice, &Playing::voice);
    return found == voices_.end() ? nullptr : &*found;
  }

  static bool hasEnded(ALuint source) {
    // If the query fails, the source counts as ended and is freed.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
  }

  static void applyTone(const Playing& playing) {
    alSourcef(playing.source, AL_GAIN, playing.tone.gain);
    alSourcef(playing.source, AL_PITCH, playing.tone.pitch);
    alSourcei(playing.source, AL_LOOPING, playing.tone.loop);
  }

  void tryToSound(Playing& playing) {
    if (playing.source || playing.stopped || playing.tone.gain <= 0 || freeSources_.empty()) return;
    const auto buffer = buffers_.find(playing.recipe);
    // Not made yet: `advance` tries again in each frame.
    if (buffer == buffers_.end()) return;
    playing.source = freeSources_.back();
    freeSources_.pop_back();
    alSourcei(playing.source, AL_BUFFER, static_cast<ALint>(buffer->second));
    applyTone(playing);
    alSourcePlay(playing.source);
  }

  void dropSource(Playing& playing) {
    if (!playing.source) return;
    alSourceStop(playing.source);
    // Detaches the buffer so that it can be deleted, and the source can take another.
    alSourcei(playing.source, AL_BUFFER, 0);
    freeSources_.push_back(playing.source);
    playing.source = 0;
  }

  ALCdevice* device_;
  ALCcontext* context_;
  std::vector<ALuint> freeSources_;
  std::unordered_map<const Recipe*, ALuint> buffers_;
  std::unordered_set<const Recipe*> ordered_;  ///< In the workshop, not yet made.
  std::vector<Playing> voices_;
  Voice lastVoice_ = 0;
  Workshop workshop_;
};

}  // namespace

// Null if there is no device or no context. Otherwise the `SoundDevice` owns both and closes them.
std::unique_ptr<Speaker> openSoundDevice() {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (context) return std::make_unique<SoundDevice>(device, context);
  alcCloseDevice(device);
  return nullptr;
}

}  // namespace shabgard

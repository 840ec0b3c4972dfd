/*
 * Makes the finished samples of a recipe. Its own layers and the notes of its tracks are mixed
 * into one buffer, which is then saturated, cleared of rumble, given reverberation, brought to its
 * exact length and set to its loudness. The order matters, as each step works on the result of the
 * one before and the last undoes the changes of level. A running seed passes through all the
 * layers, so a recipe gives the same samples every time.
 */
#include "platform/audio/synthesis/synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "platform/audio/synthesis/layer_sound.h"

namespace shabgard::synthesis {
namespace {

using Samples = std::vector<float>;

constexpr float kRoomTail = 2.5f;          // Seconds of reverberation at a room of 1.
constexpr float kStandardLoudness = 0.2f;  // Root mean square of the loudest stretch at level 1.
constexpr float kCeiling = 0.95f;
constexpr size_t kEffectStretch = kSampleRate / 10;
constexpr size_t kLoopStretch = kSampleRate;
constexpr size_t kFadeOut = kSampleRate / 100;

float roomTail(const Recipe& recipe) { return recipe.room * kRoomTail; }

/// When the last layer of an instrument falls silent.
float ringTime(const std::vector<Layer>& layers, float noteLength) {
  float end = 0;
  for (const Layer& layer : layers) {
    for (float at : layer.at) end = std::max(end, at + layerLength(layer, noteLength));
  }
  return end;
}

// Grows the mix with silence where the sound reaches past its end. `atSample` must not be negative
// and is rounded down.
void mixInto(Samples& mix, const Samples& sound, float atSample, float gain) {
  const auto start = static_cast<size_t>(atSample);
  if (mix.size() < start + sound.size()) mix.resize(start + sound.size());
  for (size_t i = 0; i < sound.size(); ++i) mix[start + i] += sound[i] * gain;
}

// The note's time and gain are left to the caller.
Samples soundNote(const std::vector<Layer>& layers, const Note& note, float rate, uint32_t& seed) {
  Samples mix;
  for (const Layer& layer : layers) {
    for (float at : layer.at) {
      // The seed moves on for each time in `at` too, so repeats of a noisy layer do not sound
      // identical.
      seed = seed * 1664525 + 1013904223;
      mixInto(mix, soundLayer(layer, note, rate, seed), at * rate, 1);
    }
  }
  return mix;
}

void mixTrack(Samples& mix, const Track& track, float rate, uint32_t& seed) {
  std::map<std::pair<float, float>, Samples> made;  // A tune has many notes but few different ones.
  for (const Note& note : track.notes) {
    // The gain is not part of the key because it is applied while mixing, so loud and soft strokes
    // share their samples.
    Samples& sound = made[{note.pitch, ringTime(track.instrument, note.length)}];
    if (sound.empty()) sound = soundNote(track.instrument, note, rate, seed);
    mixInto(mix, sound, note.at * rate, note.gain);
  }
}

float peakOf(const Samples& samples) {
  // Starts just above 0 so that callers can divide by the peak of silence.
  float peak = 1e-6f;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

void saturate(Samples& samples, float drive) {
  // The peak is first brought to `drive`, so the effect does not depend on how loud the mix was.
  // At a drive of 2 the peak becomes 0.96 and half the peak 0.76, which lifts the quieter parts.
  const float gain = drive / peakOf(samples);
  for (float& sample : samples) sample = std::tanh(sample * gain);
}

// Schroeder's reverberator: damped echoes side by side, smeared by all-pass filters in a row.
void reverberate(Samples& samples, float share, float tailSeconds) {
  constexpr std::array<size_t, 6> kEchoDelays = {1116, 1277, 1422, 1557, 1801, 2053};
  constexpr std::array<size_t, 2> kSmearDelays = {556, 225};
  constexpr float kTailEnd = 0.003f;  // What is left of an echo when the tail ends.
  constexpr float kSilence = 1e-12f;  // Keeps the echoes clear of denormal numbers, which are slow.
  samples.resize(samples.size() + static_cast<size_t>(tailSeconds * kSampleRate));
  Samples wet(samples.size());
  for (size_t delay : kEchoDelays) {
    // An echo goes round tail / delay times, and this makes the product of those passes kTailEnd.
    // A delay of a tenth of the tail keeps 0.003^0.1, about 0.56, each time. The tail must be
    // longer than 0.
    const float feedback = std::pow(kTailEnd, static_cast<float>(delay) / (tailSeconds * kSampleRate));
    Samples line(delay);
    float dulled = 0;
    for (size_t i = 0, at = 0; i < samples.size(); ++i, at = at + 1 < delay ? at + 1 : 0) {
      wet[i] += line[at] / kEchoDelays.size();
      // Each pass smooths the echo a little more, so high notes die away before low ones, as in a
      // real room.
      dulled += 0.6f * (line[at] - dulled);
      line[at] = samples[i] + dulled * feedback + kSilence;
    }
  }
  for (size_t delay : kSmearDelays) {
    Samples line(delay);
    for (size_t i = 0, at = 0; i < wet.size(); ++i, at = at + 1 < delay ? at + 1 : 0) {
      const float delayed = line[at];
      line[at] = wet[i] + 0.5f * delayed;
      wet[i] = delayed - 0.5f * line[at];
    }
  }
  mixInto(samples, wet, 0, 2 * share);
}

// Takes out what lies below hearing, which would only use up headroom.
void removeRumble(Samples& samples) {
  float drift = 0;
  for (float& sample : samples) {
    drift += 0.003f * (sample - drift);
    sample -= drift;
  }
}

void wrapAround(Samples& samples, size_t count) {
  // With a count of 100, sample 250 is added to sample 50. The count must be above 0.
  for (size_t i = count; i < samples.size(); ++i) samples[i % count] += samples[i];
  samples.resize(count);
}

void cutAt(Samples& samples, size_t count) {
  // The real end is found and faded before silence is added. The other way round, a short sound
  // would have its fade in the silence and keep its click.
  samples.resize(std::min(count, samples.size()));
  const size_t fade = std::min(kFadeOut, samples.size());
  for (size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / kFadeOut;
  samples.resize(count);
}

// Keeps a running sum of squares over a sliding window. A sound shorter than the stretch is still
// divided by all of it, so it counts as quieter: a steady 0.4 over a quarter of the stretch gives
// 0.2.
float loudestStretch(const Samples& samples, size_t stretch) {
  double energy = 0, most = 1e-12;
  for (size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    if (i >= stretch) energy -= samples[i - stretch] * samples[i - stretch];
    most = std::max(most, energy);
  }
  return static_cast<float>(std::sqrt(most / static_cast<double>(stretch)));
}

void setLoudness(Samples& samples, const Recipe& recipe) {
  const size_t stretch = recipe.loop ? std::min(kLoopStretch, samples.size()) : kEffectStretch;
  const float wanted = recipe.level * kStandardLoudness / loudestStretch(samples, stretch);
  // The ceiling wins over the wanted loudness. A loudness of 0.1 at level 1 asks for a gain of 2,
  // but a peak of 0.6 allows only 0.95 / 0.6, about 1.58.
  const float gain = std::min(wanted, kCeiling / peakOf(samples));
  for (float& sample : samples) sample *= gain;
}

}  // namespace

float naturalLength(const Recipe& recipe) {
  // The recipe's own layers play a note of length 0, as they do in synthesise.
  float end = ringTime(recipe.layers, 0);
  for (const Track& track : recipe.tracks) {
    for (const Note& note : track.notes) {
      end = std::max(end, note.at + ringTime(track.instrument, note.length));
    }
  }
  return end + roomTail(recipe);
}

std::vector<float> synthesise(const Recipe& recipe) {
  // At speed 2 half as many samples are made for each second of the recipe, so at the normal rate
  // it plays an octave higher in half the time.
  const float rate = kSampleRate / recipe.speed;
  uint32_t seed = 1;
  for (char letter : recipe.name) seed = seed * 31 + static_cast<unsigned char>(letter);

  Samples mix = soundNote(recipe.layers, Note{}, rate, seed);
  for (const Track& track : recipe.tracks) mixTrack(mix, track, rate, seed);
  if (recipe.drive > 0) saturate(mix, recipe.drive);
  removeRumble(mix);
  // The reverberator counts at the normal rate, so the tail is divided by the speed to fit a
  // length that is shortened in the same way.
  if (recipe.room > 0) reverberate(mix, recipe.room, roomTail(recipe) / recipe.speed);

  // At least one sample, or wrapAround would take a remainder by 0.
  const auto count = std::max<size_t>(static_cast<size_t>(std::lround(recipe.length * rate)), 1);
  if (recipe.loop) {
    wrapAround(mix, count);
  } else {
    cutAt(mix, count);
  }
  setLoudness(mix, recipe);
  return mix;
}

}  // namespace shabgard::synthesis

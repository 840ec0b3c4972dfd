/*
 * Turns one layer playing one note into samples. The work goes in blocks of 32: at the start of a
 * block the sweeps, vibrato and envelope are read and the filters retuned, then for each sample
 * the oscillator gives the raw wave, the filters shape it and the envelope scales it. Oscillator
 * and filters carry state from sample to sample, so samples must be made in order and each playing
 * gets fresh ones. Frequencies are passed down as cycles a sample, which is Hz divided by the
 * sample rate.
 */
#include "platform/audio/synthesis/layer_sound.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace shabgard::synthesis {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr size_t kControlBlock = 32;  // Samples between updates of sweeps and envelopes.
constexpr float kSecondFormant = 1.7f;

float sineOfTurns(float turns) { return std::sin(2 * kPi * turns); }

// Glides by equal ratios, not equal differences: {200, 800} at progress 0.5 gives 200 * 4^0.5 =
// 400. Points are divided by one another, so none may be 0.
float sweepAt(const Sweep& sweep, float progress) {
  if (sweep.size() < 2) return sweep.empty() ? 0 : sweep.front();
  const float place = progress * static_cast<float>(sweep.size() - 1);
  // At progress 1 the place is the last point, which has no successor, so the segment before it is
  // followed to its end.
  const size_t point = std::min(static_cast<size_t>(place), sweep.size() - 2);
  return sweep[point] * std::pow(sweep[point + 1] / sweep[point], place - static_cast<float>(point));
}

// Multiplies attack, decay, release and tremolo. With a decay of 2, halfway from the attack to the
// end gives 0.5^2 = 0.25. The release brings what is left to 0 at `length`, which matters most at
// a decay of 0, where nothing else falls.
float envelopeAt(const Layer& layer, float time, float length) {
  const float rise = std::min(time / layer.attack, 1.f);
  // The lower bound keeps the divisor above 0 when the attack takes up the whole layer.
  const float fallen = std::clamp((time - layer.attack) / std::max(length - layer.attack, 1e-4f), 0.f, 1.f);
  const float end = std::clamp((length - time) / layer.release, 0.f, 1.f);
  const float dip = layer.tremolo.depth * (0.5f - 0.5f * sineOfTurns(layer.tremolo.rate * time));
  return rise * std::pow(1 - fallen, layer.decay) * end * (1 - dip);
}

/// A state-variable filter, which stays stable however fast its frequency is swept.
class Filter {
 public:
  struct Bands {
    float low, band, high;
  };

  void tune(float cyclesPerSample, float resonance) {
    // The tangent grows without bound towards half a cycle a sample, so the frequency is held at
    // 0.45.
    slope_ = std::tan(kPi * std::min(cyclesPerSample, 0.45f));
    damping_ = 1 / resonance;
    scale_ = 1 / (1 + slope_ * (slope_ + damping_));
  }

  Bands operator()(float in) {
    const float band = scale_ * (bandState_ + slope_ * (in - lowState_));
    const float low = lowState_ + slope_ * band;
    bandState_ = 2 * band - bandState_;
    lowState_ = 2 * low - lowState_;
    return {low, band, in - damping_ * band - low};
  }

 private:
  float slope_ = 0, damping_ = 1, scale_ = 1, bandState_ = 0, lowState_ = 0;
};

/// An overtone of a struck body: its frequency against the fundamental, and its strength.
struct Mode {
  float ratio, gain;
};
using Modes = std::array<Mode, 4>;
constexpr Modes kBellModes = {{{1, 0.6f}, {2.32f, 0.35f}, {2.76f, 0.3f}, {5.4f, 0.15f}}};
constexpr Modes kDrumModes = {{{1, 0.9f}, {1.59f, 0.3f}, {2.14f, 0.2f}, {2.92f, 0.1f}}};

/// The raw wave of a layer, a sample at a time. `step` is the pitch in cycles a sample.
class Oscillator {
 public:
  // The generator in noise() would give 0 for ever from a state of 0, so the seed is made odd.
  Oscillator(Wave wave, float step, uint32_t seed) : wave_(wave), random_(seed | 1) {
    if (wave == Wave::Pluck) pluck(1 / step);
  }

  float next(float step, float progress) {
    phase_ += step;
    phase_ -= std::floor(phase_);
    switch (wave_) {
      case Wave::Sine: return sineOfTurns(phase_);
      case Wave::Triangle: return 4 * std::abs(phase_ - 0.5f) - 1;
      // Two saws half a cycle apart differ by -1 in the first half of the cycle and by 1 in the
      // second, and both jumps come already rounded.
      case Wave::Square: return saw(phase_, step) - saw(std::fmod(phase_ + 0.5f, 1.f), step);
      case Wave::Saw: return saw(phase_, step);
      case Wave::Voice: return saw(phase_, step) + 0.25f * noise();
      case Wave::Noise: return 1.5f * noise();
      case Wave::Crackle: return crackle(step);
      case Wave::Pluck: return string();
      case Wave::Bell: return ring(kBellModes, step, progress);
      case Wave::Drum: return ring(kDrumModes, step, progress);
    }
    return 0;
  }

 private:
  float noise() {
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    return static_cast<float>(static_cast<int32_t>(random_)) / 0x1p31f;
  }

  // The jump is rounded off over two samples, or high notes would alias.
  static float saw(float phase, float step) {
    const float after = std::max(1 - phase / step, 0.f);
    const float before = std::max(1 - (1 - phase) / step, 0.f);
    return 2 * phase - 1 + after * after - before * before;
  }

  float crackle(float chance) {
    // The noise is smaller than `chance` for about that share of samples, so a step of pitch /
    // rate gives about `pitch` ticks a second.
    if (std::abs(noise()) < chance) tick_ = 3 * noise();
    tick_ = std::abs(tick_) > 1e-6f ? tick_ * 0.98f : 0;
    return tick_ * noise();
  }

  // Each overtone dies sooner than the one below it.
  float ring(const Modes& modes, float step, float progress) {
    float sum = 0, life = 1;
    for (size_t i = 0; i < modes.size(); ++i) {
      const float modeStep = step * modes[i].ratio;
      // The ratios rise, so once one overtone reaches half a cycle a sample those after it would
      // alias too.
      if (modeStep >= 0.5f) break;
      modePhases_[i] += modeStep;
      modePhases_[i] -= std::floor(modePhases_[i]);
      sum += modes[i].gain * life * sineOfTurns(modePhases_[i]);
      life *= 1 - progress;
    }
    return sum;
  }

  // A Karplus-Strong string. The averaging delays by half a sample and an all-pass filter by the fraction
  // that is left, which keeps quarter tones in tune.
  void pluck(float period) {
    // A period of 100.3 samples becomes 99 whole, 0.5 from the averaging and 0.8 from the all-pass
    // filter. Taking off 0.6 here but 0.5 below keeps the fraction from falling under 0.1.
    const float whole = std::max(std::floor(period - 0.6f), 2.f);
    const float fraction = std::max(period - 0.5f - whole, 0.1f);
    allPass_ = (1 - fraction) / (1 + fraction);
    string_.resize(static_cast<size_t>(whole));
    constexpr float kPluckPoint = 0.15f;
    float mean = 0;
    for (size_t i = 0; i < string_.size(); ++i) {
      const float along = static_cast<float>(i) / whole;
      string_[i] = (along < kPluckPoint ? 1.f : 0.f) + 0.4f * noise();
      mean += string_[i] / whole;
    }
    // A constant offset would go round the string with the wave and die away only slowly.
    for (float& sample : string_) sample -= mean;
  }

  float string() {
    const float out = string_[along_];
    // Twice 0.497 is 0.994, so even the slowest part of the wave loses 0.6% on each trip round the
    // string. Faster parts lose more to the averaging.
    const float damped = 0.497f * (out + lastOut_);
    lastTuned_ = allPass_ * (damped - lastTuned_) + lastDamped_;
    lastOut_ = out;
    lastDamped_ = damped;
    string_[along_] = lastTuned_;
    if (++along_ == string_.size()) along_ = 0;
    return out;
  }

  Wave wave_;
  uint32_t random_;
  float phase_ = 0, tick_ = 0;
  std::array<float, 4> modePhases_{};
  std::vector<float> string_;
  size_t along_ = 0;
  float allPass_ = 0, lastOut_ = 0, lastDamped_ = 0, lastTuned_ = 0;
};

/// The filters that a layer asks for, one after the other.
class Filters {
 public:
  explicit Filters(const Layer& layer) : layer_(layer) {}

  // Must run before the first sample. Filters without a sweep are tuned to 0, which does no harm
  // as they are not run.
  void tune(float progress, float rate) {
    const bool vowel = layer_.wave == Wave::Voice;
    const float centre = sweepAt(layer_.bandpass, progress) / rate;
    low_.tune(sweepAt(layer_.lowpass, progress) / rate, layer_.resonance);
    high_.tune(sweepAt(layer_.highpass, progress) / rate, layer_.resonance);
    band_.tune(centre, vowel ? 5 : layer_.resonance);
    if (vowel) formant_.tune(centre * kSecondFormant, 7);
  }

  float operator()(float sample) {
    if (!layer_.bandpass.empty()) {
      // The second formant is fed the same raw sample as the first, so it has to be worked out
      // before `sample` is overwritten.
      const float formant = layer_.wave == Wave::Voice ? 0.6f * formant_(sample).band : 0;
      sample = band_(sample).band + formant;
    }
    if (!layer_.lowpass.empty()) sample = low_(sample).low;
    if (!layer_.highpass.empty()) sample = high_(sample).high;
    return sample;
  }

 private:
  const Layer& layer_;
  Filter low_, high_, band_, formant_;
};

}  // namespace

float layerLength(const Layer& layer, float noteLength) {
  // The release is added to the note's length, so the fade comes after the note and does not
  // shorten it.
  return layer.length > 0 ? layer.length : noteLength + layer.release;
}

std::vector<float> soundLayer(const Layer& layer, const Note& note, float rate, uint32_t seed) {
  const float length = layerLength(layer, note.length);
  std::vector<float> samples(static_cast<size_t>(length * rate));
  // A plucked string is cut to length from this first step and is not retuned later, so sweeps and
  // vibrato do not bend it.
  Oscillator oscillator(layer.wave, sweepAt(layer.pitch, 0) * note.pitch / rate, seed);
  Filters filters(layer);
  float envelope = 0;
  for (size_t start = 0; start < samples.size(); start += kControlBlock) {
    const size_t end = std::min(start + kControlBlock, samples.size());
    const float time = static_cast<float>(start) / rate;
    const float progress = time / length;
    const float vibrato = 1 + layer.vibrato.depth * sineOfTurns(layer.vibrato.rate * time);
    const float step = sweepAt(layer.pitch, progress) * note.pitch * vibrato / rate;
    // The envelope is read at the block's end and approached in a straight line, which avoids a
    // step between blocks. The last block aims at 0 so that the sound does not end in a click.
    const float target = end < samples.size() ? envelopeAt(layer, static_cast<float>(end) / rate, length) : 0;
    const float slope = (target * layer.gain - envelope) / static_cast<float>(end - start);
    filters.tune(progress, rate);
    for (size_t i = start; i < end; ++i) {
      envelope += slope;
      samples[i] = filters(oscillator.next(step, progress)) * envelope;
    }
  }
  return samples;
}

}  // namespace shabgard::synthesis

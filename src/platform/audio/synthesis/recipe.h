#pragma once

#include <string>
#include <vector>

namespace shabgard::synthesis {

enum class Wave {
  Sine,
  Triangle,
  Square,
  Saw,
  Noise,
  Crackle,  ///< Scattered ticks; the pitch is their number a second.
  Pluck,    ///< A plucked string.
  Bell,     ///< Struck metal.
  Drum,     ///< A struck skin.
  Voice,    ///< A throat; the band-pass is its vowel.
};

/// Frequencies in Hz, spread evenly over a layer's length and glided between. Empty means "none".
using Sweep = std::vector<float>;

/// A periodic change of pitch or loudness.
struct Wobble {
  float rate = 0;   ///< Hz.
  float depth = 0;  ///< Share of the value that is changed.
};

/// One wave with its filters and envelope. Times are in seconds.
struct Layer {
  Wave wave = Wave::Sine;
  Sweep pitch;
  Sweep lowpass, highpass, bandpass;
  float resonance = 0.8f;
  Wobble vibrato, tremolo;
  std::vector<float> at = {0};  ///< It sounds once at each of these times.
  float length = 0;             ///< 0 in an instrument: as long as the note.
  float attack = 0.001f;
  float decay = 2;  ///< How steeply it falls to silence after the attack: 0 holds, 1 is a straight line.
  float release = 0.005f;
  float gain = 1;
};

/// One stroke on an instrument.
struct Note {
  float at = 0;
  float length = 0;
  float pitch = 1;  ///< Factor on the instrument's pitches.
  float gain = 1;
};

/// An instrument and what it plays.
struct Track {
  std::vector<Layer> instrument;
  std::vector<Note> notes;
};

/// Everything that the synthesiser needs to make one sound or one piece of music.
struct Recipe {
  std::string name;
  std::vector<Layer> layers;
  std::vector<Track> tracks;
  float length = 0;   ///< Seconds at speed 1. In a loop, what rings past it is heard at the start.
  bool loop = false;  ///< Made to repeat without a seam.
  float speed = 1;    ///< As on a tape: faster is higher and shorter.
  float drive = 0;    ///< Saturation; 2 to 4 gives a shot its body.
  float room = 0;     ///< Share of reverberation.
  float level = 1;    ///< Loudness against the common standard.
  float range = 0;    ///< World units from the camera at which it has faded away; 0 is heard everywhere.

  float seconds() const { return length / speed; }
};

/// The length of a recipe that is left to ring out, reverberation included.
float naturalLength(const Recipe& recipe);

}  // namespace shabgard::synthesis

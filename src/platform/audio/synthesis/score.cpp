/*
 * Turns written tracks into timed notes. The constructor finds the number of steps that the
 * longest track reaches, and notesOf then walks one track up to that step, starting its words
 * again when they run out. Each word is a note, a stroke, a rest or a hold, and noteOf gives its
 * pitch and gain while notesOf adds its time and length. The tracks passed to notesOf should be
 * those of the recipe that the score was built from.
 */
#include "platform/audio/synthesis/score.h"

#include <algorithm>
#include <cmath>

#include "platform/content/reading.h"
#include "platform/core/strings.h"

namespace shabgard::synthesis {
namespace {

constexpr float kInstrumentPitch = 220;  // Instruments are written at this note.
constexpr float kSoftBeat = 0.45f;
constexpr float kOffBeat = 0.8f;
constexpr float kTremoloStroke = 0.075f;  // Seconds between the plectrum's strokes.
constexpr float kTremoloGain = 0.4f;

struct Scale {
  const char* name;
  std::array<int, 7> cents;  ///< Of each degree above the root; an odd fifty is a quarter tone.
};
constexpr Scale kScales[] = {
    {"shur", {0, 150, 300, 500, 700, 800, 1000}},      {"dashti", {0, 150, 300, 500, 700, 850, 1000}},
    {"homayun", {0, 150, 400, 500, 700, 800, 1000}},   {"esfahan", {0, 200, 300, 500, 700, 850, 1100}},
    {"chahargah", {0, 150, 400, 500, 700, 850, 1100}}, {"segah", {0, 200, 350, 500, 700, 850, 1000}},
    {"mahur", {0, 200, 400, 500, 700, 900, 1100}},     {"nava", {0, 200, 300, 500, 700, 850, 1000}},
};

const Scale& scaleNamed(const Node& name) {
  std::vector<std::string> names;
  for (const Scale& scale : kScales) names.emplace_back(scale.name);
  // The names are collected in the order of kScales, so the index of the choice fits both.
  return kScales[readChoice(name, names)];
}

/// One word for each step; bar lines are only for the reader.
std::vector<std::string_view> wordsOf(const Node& track) {
  const Node& notes = track.required("notes");
  std::vector<std::string_view> words = split(trim(notes.text()), ' ');
  std::erase_if(words, [](std::string_view word) { return word.empty() || word == "|"; });
  // notesOf takes remainders by the number of words, so there must be at least one.
  if (words.empty()) notes.fail("a track needs notes");
  return words;
}

size_t firstStepOf(const Node& track) { return static_cast<size_t>(std::max(track["from"].valueOr(0), 0)); }

// Adds weaker strokes after the held note's own: one of 0.25 s gets three, at 0.075, 0.15 and
// 0.225 s. `held` must not be an element of `notes`, because push_back may move those.
void addTremolo(std::vector<Note>& notes, const Note& held) {
  for (float after = kTremoloStroke; after < held.length; after += kTremoloStroke) {
    notes.push_back({held.at + after, kTremoloStroke, held.pitch, held.gain * kTremoloGain});
  }
}

}  // namespace

Score::Score(const Node& recipe)
    : step_(recipe.required("step").as<float>()),
      root_(recipe.required("root").as<float>()),
      cents_(scaleNamed(recipe.required("scale")).cents) {
  if (step_ <= 0 || root_ <= 0) recipe.fail("step and root must be above 0");
  for (const Node& track : recipe["tracks"].items()) {
    track.allowOnly({"play", "notes", "octave", "gain", "from"});
    // A track that starts at step 4 with 8 words reaches step 12.
    steps_ = std::max(steps_, firstStepOf(track) + wordsOf(track).size());
  }
}

Note Score::noteOf(std::string_view word, const Node& track) const {
  Note note{.gain = track["gain"].valueOr(1.f)};
  if (word == "o") note.gain *= kSoftBeat;
  // Strokes have no degree and keep a pitch of 1, so the instrument sounds as it is written.
  if (word == "x" || word == "o") return note;

  if (word[0] < '1' || word[0] > '7' || word.find_first_not_of("',~", 1) != word.npos) {
    track["notes"].fail(concat("'", word, "' is not a note"));
  }
  const auto octave =
      track["octave"].valueOr(0) + std::ranges::count(word, '\'') - std::ranges::count(word, ',');
  // With the shur scale, "3'" is one octave and 300 cents, so 1.25 octaves or a factor of about
  // 2.38 on the root.
  const float octaves = static_cast<float>(octave) + static_cast<float>(cents_[word[0] - '1']) / 1200;
  note.pitch = root_ / kInstrumentPitch * std::exp2(octaves);
  return note;
}

std::vector<Note> Score::notesOf(const Node& track) const {
  const std::vector<std::string_view> words = wordsOf(track);
  const size_t first = firstStepOf(track);
  const auto wordAt = [&](size_t step) { return words[(step - first) % words.size()]; };

  std::vector<Note> notes;
  for (size_t step = first; step < steps_; ++step) {
    const std::string_view word = wordAt(step);
    // A hold with no note before it is as silent as a rest.
    if (word == "." || word == "-") continue;
    // Holds are counted across the repeat as well, so a track that begins with "-" prolongs its
    // own last note when it comes round. With steps of 0.25 s, "1 - 5 ." gives a note of 0.5 s and
    // one of 0.25 s.
    size_t end = step + 1;
    while (end < steps_ && wordAt(end) == "-") ++end;

    Note note = noteOf(word, track);
    note.at = step_ * static_cast<float>(step);
    note.length = step_ * static_cast<float>(end - step);
    // Odd steps are counted from the start of the recipe, not of the track. A note held for longer
    // keeps its full gain.
    if (step % 2 == 1 && end == step + 1) note.gain *= kOffBeat;
    notes.push_back(note);
    if (word.ends_with('~')) addTremolo(notes, note);
  }
  return notes;
}

}  // namespace shabgard::synthesis

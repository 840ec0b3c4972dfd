/*
 * Checks the way from a recipe's YAML to its samples. Recipes written in the tests, or the shipped
 * ones by name, are read and synthesised, and the samples are measured for level, pitch and a
 * smooth end. Timing and faults are checked on the recipe alone, since reading it already lays out
 * the notes and rejects mistakes.
 */
#include "platform/audio/synthesis/synthesiser.h"

#include <gmock/gmock.h>

#include <cmath>
#include <complex>
#include <numbers>

#include "platform/audio/synthesis/library.h"
#include "platform/content/files.h"
#include "support/game_test.h"

namespace shabgard::synthesis {
namespace {

using Synthesiser = EmptySceneTest;

// The name given here is the one that faults cite as their place, as in test.yaml:1.
Recipe recipe(const std::string& yaml) { return readRecipe(parseYaml(yaml, "test.yaml")); }

/// The strongest frequency within a semitone of `near`, in cents above it.
int centsOff(const std::vector<float>& samples, double near) {
  // Correlates the first quarter second with a turning unit vector at each of 101 pitches, 2 cents
  // apart, and keeps the pitch with the longest sum. The samples must last at least that quarter
  // second.
  int best = 0;
  double strongest = 0;
  for (int cents = -100; cents <= 100; cents += 2) {
    const double turn = 2 * std::numbers::pi * near * std::exp2(cents / 1200.0) / kSampleRate;
    std::complex<double> sum;
    for (int i = 0; i < kSampleRate / 4; ++i) sum += std::polar<double>(1, turn * i) * double{samples[i]};
    if (std::abs(sum) > strongest) std::tie(strongest, best) = std::pair(std::abs(sum), cents);
  }
  return best;
}

TEST_F(Synthesiser, EveryShippedSoundIsAudibleUnclippedAndEndsWithoutAClick) {
  for (const std::string& name : recipeNames()) {
    SCOPED_TRACE(name);
    const Recipe& sound = recipeNamed(Node(name));
    const std::vector<float> samples = synthesise(sound);
    ASSERT_NEAR(samples.size(), sound.seconds() * kSampleRate, 2);

    float peak = 0, steepest = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
      ASSERT_LT(std::abs(samples[i]), 1);
      peak = std::max(peak, std::abs(samples[i]));
      steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
    }
    EXPECT_GT(peak, 0.03);
    // A loop runs from its last sample into its first, so that jump may be no steeper than the
    // steepest step within the sound. A sound that plays once must end within 0.06 of where it
    // began.
    EXPECT_LT(std::abs(samples.front() - samples.back()), sound.loop ? steepest : 0.06);
  }
}

TEST_F(Synthesiser, AStringPlaysQuarterTonesInTuneInEveryOctave) {
  // Degree 2 of shur lies 150 cents above the root, a quarter tone between two piano keys: 220 Hz
  // gives about 239.9 Hz. A comma lowers the note by an octave and each apostrophe raises it by
  // one, so 2'' is measured from 880.
  const std::pair<const char*, double> cases[] = {{"2,", 110}, {"2", 220}, {"2''", 880}};
  for (const auto& [note, root] : cases) {
    const Recipe tune =
        recipe(std::string("{step: 1, root: 220, scale: shur, tracks: [{play: instruments/oud, ") +
               "notes: \"" + note + "\"}]}");
    EXPECT_NEAR(centsOff(synthesise(tune), root * std::exp2(150 / 1200.0)), 0, 6) << note;
  }
}

TEST_F(Synthesiser, AShortTrackRepeatsToTheEndOfTheLongest) {
  const Recipe tune = recipe(R"({loop: true, step: 0.5, root: 220, scale: mahur, tracks: [
      {play: instruments/ney, from: 2, notes: "1 - - | . 5 -"}, {play: instruments/dom, notes: "x . o"}]})");
  const auto times = [](const Track& track) {
    std::vector<std::pair<float, float>> found;
    for (const Note& note : track.notes) found.emplace_back(note.at, note.length);
    return found;
  };
  EXPECT_EQ(tune.seconds(), 4);
  // Starting at step 2 puts the first note at 1 s. It fills three steps of 0.5 s, a rest takes
  // one, and the last note runs from 3 s to 4 s. The bar line takes no time.
  EXPECT_THAT(times(tune.tracks[0]), testing::ElementsAre(std::pair(1.f, 1.5f), std::pair(3.f, 1.f)));
  // The three-step pattern repeats over eight steps: x at 0, 3 and 6, o at 2 and 5. The next o
  // would fall on step 8, where the tune ends.
  EXPECT_EQ(tune.tracks[1].notes.size(), 5u);
}

TEST_F(Synthesiser, FaultsInARecipeAreReportedWithTheirPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {"layers: [{wave: sin, pitch: 1}]", "sine"},
      {"layers: [{wave: pluck}]", "needs a pitch"},
      {"layers: [{wave: noise, lowpass: [900, 0]}]", "above 0"},
      {"layers: [{wave: noise, lenght: 1}]", "length"},
      {"level: 1", "layers or tracks"},
      {"{step: 1, root: 9, scale: shur, tracks: [{play: instruments/tar, notes: 1 8}]}", "'8' is not a note"},
      {"{step: 1, root: 9, scale: shur, tracks: [{play: instruments/tor, notes: 1}]}", "instruments/tar"},
  };
  for (const auto& [yaml, hint] : cases) {
    const auto message = testing::AllOf(testing::HasSubstr("test.yaml:1"), testing::HasSubstr(hint));
    EXPECT_THAT([text = yaml] { recipe(text); }, testing::ThrowsMessage<ContentError>(message)) << yaml;
  }
}

}  // namespace
}  // namespace shabgard::synthesis

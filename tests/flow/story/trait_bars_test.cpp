/*
 * Checks how conversations change the trait bars and the marks of people met, all of which live in
 * the preferences. Most tests set a bar, place a dialogue screen, call one of its operations and
 * read the preference and the texts back. The last test finishes the conversations of real scenes
 * instead.
 */
#include "flow/story/dialogue_screen.h"
#include "flow/story/preference_writer.h"
#include "flow/story/story_beat.h"
#include "keys/flow.h"
#include "platform/core/strings.h"
#include "platform/scene/lookup.h"
#include "platform/store/preferences.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace shabgard {

namespace {

class TraitBarsTest : public EmptySceneTest {
 protected:
  dialogsystem& screen() {
    // The component finds its texts by the names of these children. The three that show a change
    // start hidden, so a test can tell whether one was shown.
    Object& object = place(
        "{dialogsystem: {redfaction: Mind, greenfaction: Heart, bluefaction: Anger, redfactionshower: "
        "MindValue}, "
        "children: [{name: Mind, active: false, Text: {}}, {name: Heart, active: false, Text: {}}, "
        "{name: Anger, active: false, Text: {}}, {name: MindValue, Text: {}}]}");
    // The dialogue starts in this frame and clamps the stored bars, so a bar that should begin
    // past its end must be set after this call.
    frames(1);
    return *object.get<dialogsystem>();
  }
};

// At 100 the bar takes no more and no "+5" appears, yet the choice is counted.
TEST_F(TraitBarsTest, ARaiseCountsTheChoiceEvenWhenTheBarIsFull) {
  prefs().set(keys::mindBar, 100);
  dialogsystem& dialogue = screen();
  const int choices = prefs().get(keys::goodMindChoices);
  dialogue.mindhigh(5);
  EXPECT_EQ(prefs().get(keys::goodMindChoices), choices + 1);
  EXPECT_EQ(prefs().get(keys::mindBar), 100);
  EXPECT_FALSE(dialogue.redfaction->object().activeSelf());
}

TEST_F(TraitBarsTest, ABarMayPassItsEndsUntilTheNextDialogueClampsIt) {
  prefs().set(keys::mindBar, 98);
  dialogsystem& dialogue = screen();
  // The limit is tested before the raise and not after it: 98 is below 100, so the full 5 is added
  // and gives 103.
  dialogue.mindhigh(5);
  frames(1);
  EXPECT_EQ(prefs().get(keys::mindBar), 103);
  EXPECT_EQ(dialogue.redfaction->text, "+5");
  EXPECT_EQ(dialogue.redfactionshower->text, "103");
  // Placed just for the clamping at its start.
  screen();
  EXPECT_EQ(prefs().get(keys::mindBar), 100);
}

TEST_F(TraitBarsTest, AnEmptyBarIsNotLoweredFurther) {
  prefs().set(keys::angerBar, 0);
  dialogsystem& dialogue = screen();
  dialogue.angerlow(-5);
  // The amount is kept even though the empty bar refuses it.
  EXPECT_EQ(dialogue.low, -5);
  EXPECT_EQ(prefs().get(keys::angerBar), 0);
  prefs().set(keys::heartBar, 3);
  frames(1);
  // A bar of 3 is not empty yet, so the whole 10 comes off and leaves -7.
  dialogue.heartlow(-10);
  EXPECT_EQ(prefs().get(keys::heartBar), -7);
  EXPECT_EQ(dialogue.greenfaction->text, "-10");
}

TEST_F(TraitBarsTest, MeetingKeepsALaterMark) {
  dialogsystem& dialogue = screen();
  dialogue.khodayar();
  EXPECT_EQ(prefs().get(keys::khodayarMet), "-");
  prefs().set(keys::sasanMet, "--");
  dialogue.sasan();
  EXPECT_EQ(prefs().get(keys::sasanMet), "--");
}

// The model x names no bar, so the first 10 goes nowhere; "h" picks the heart. Unlike a raise in
// the dialogue, the writer leaves the count of choices alone.
TEST_F(TraitBarsTest, ASceneWriterMovesOnlyTheBarItNames) {
  Object& object = place("{PREFS_SAVER: {model: x}}");
  frames(1);
  auto& writer = *object.get<PREFS_SAVER>();
  const int heart = prefs().get(keys::heartBar), choices = prefs().get(keys::goodHeartChoices);
  writer.addProggression(10);
  EXPECT_EQ(prefs().get(keys::heartBar), heart);
  writer.Barmodel("h");
  writer.addProggression(10);
  EXPECT_EQ(prefs().get(keys::heartBar), heart + 10);
  EXPECT_EQ(prefs().get(keys::goodHeartChoices), choices);
}

using StoryTest = GameTest;

// The conversations of the levels and the camp call the dialogue's operations by name, and a scene without a
// dialogue screen would let the call fall silently.
TEST_F(StoryTest, ConversationsKeepWhatTheySettle) {
  const struct {
    const char* scene;
    int stage;
    const char* key;
    const char* settled;
  } cases[] = {{"lvl3", 0, "sasan", "-"},
               {"lvl11", 0, "GUNTYPE", "RIFLESHOTY"},
               {"base", 0, "khodayar", "-"},
               {"base", 2, "farbod", "-"}};
  for (const auto& [scene, stage, key, settled] : cases) {
    SCOPED_TRACE(scene);
    // A fresh start for each case, so that nothing settled by an earlier one can make a later one
    // pass.
    restart();
    play(concat("pref int baselvl ", stage, "\nscene ", scene, "\nwait 1"));
    for (StoryBeat* beat : all<StoryBeat>()) {
      // Marks the beat as being told, so that it can be finished without the hero walking up to
      // it.
      beat->telling = true;
      beat->finish();
    }
    EXPECT_EQ(prefs().get(StringKey{key}), settled);
  }
}

}  // namespace

}  // namespace shabgard

#include "flow/keys.h"
#include "flow/story/dialogue_screen.h"
#include "flow/story/preference_writer.h"
#include "platform/store/preferences.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace shabgard {

namespace {

class TraitBarsTest : public EmptySceneTest {
 protected:
  dialogsystem& screen() {
    Object& object = place(
        "{dialogsystem: {redfaction: Mind, greenfaction: Heart, bluefaction: Anger, redfactionshower: "
        "MindValue}, "
        "children: [{name: Mind, active: false, Text: {}}, {name: Heart, active: false, Text: {}}, "
        "{name: Anger, active: false, Text: {}}, {name: MindValue, Text: {}}]}");
    frames(1);
    return *object.get<dialogsystem>();
  }
};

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
  dialogue.mindhigh(5);
  frames(1);
  EXPECT_EQ(prefs().get(keys::mindBar), 103);
  EXPECT_EQ(dialogue.redfaction->text, "+5");
  EXPECT_EQ(dialogue.redfactionshower->text, "103");
  screen();
  EXPECT_EQ(prefs().get(keys::mindBar), 100);
}

TEST_F(TraitBarsTest, AnEmptyBarIsNotLoweredFurther) {
  prefs().set(keys::angerBar, 0);
  dialogsystem& dialogue = screen();
  dialogue.angerlow(-5);
  EXPECT_EQ(dialogue.low, -5);
  EXPECT_EQ(prefs().get(keys::angerBar), 0);
  prefs().set(keys::heartBar, 3);
  frames(1);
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

}  // namespace

}  // namespace shabgard

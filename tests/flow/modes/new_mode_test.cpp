#include "flow/modes/new_mode/friendship.h"
#include "flow/modes/new_mode/run.h"
#include "flow/story/story_beat.h"
#include "keys/flow.h"
#include "keys/hero.h"
#include "keys/rewards.h"
#include "platform/audio/sound.h"
#include "platform/core/strings.h"
#include "platform/physics/shapes.h"
#include "platform/scene/lookup.h"
#include "platform/store/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace shabgard {

namespace {

class NewModeTest : public GameTest {
 protected:
  void start() { play("scene NewMode\nwait 0.5"); }
  newmode_mng& road() { return *find<newmode_mng>(); }

  /// A talk zone of `npctype`, with the hero inside it.
  SIGN_NEWMODE& enter(std::string_view npctype) {
    Object& zone = place(
        concat("{layer: heroZone, Box: {size: 4, trigger: true}, SIGN_NEWMODE: {npctype: ", npctype, "}}"));
    frames(1);
    auto& sign = *zone.get<SIGN_NEWMODE>();
    sign.triggerBegin(*findByTag("Player")->get<Shape>());
    return sign;
  }
};

TEST_F(NewModeTest, AZoneOpensItsTalkUntilTheCharacterIsAFriend) {
  const struct {
    const char* npctype;
    IntKey talks;
    int count;
    bool opens;
  } cases[] = {
      {"knight", keys::talks("knight"), 14, true},        {"knight", keys::talks("knight"), 15, false},
      {"poetry", keys::talks("poetry"), 19, true},        {"poetry", keys::talks("poetry"), 20, false},
      {"ahangar_talk", keys::talks("ahangar"), 19, true}, {"ahangar", keys::talks("ahangar"), 40, true}};
  start();
  for (const auto& [npctype, talks, count, opens] : cases) {
    prefs().set(talks, count);
    SIGN_NEWMODE& sign = enter(npctype);
    EXPECT_EQ(road().panel(npctype)->activeSelf(), opens) << npctype << " " << count;
    sign.triggerEnd(*findByTag("Player")->get<Shape>());
    EXPECT_FALSE(road().panel(npctype)->activeSelf()) << npctype;
  }
}

TEST_F(NewModeTest, ATalkIsCountedAndClosesItsZoneForTheRun) {
  start();
  prefs().set(keys::talks("knight"), 3);
  SIGN_NEWMODE& sign = enter("knight");
  road().DO_KNIGHTTALK();
  EXPECT_EQ(prefs().get(keys::talks("knight")), 4);
  EXPECT_FALSE(sign.object().get<Box>()->enabled());
  play("wait 3");
  road().DO_KNIGHTTALK();
  play("wait 1");
  EXPECT_EQ(all<StoryBeat>().size(), 2u) << "each talk is a fresh copy of its template";
}

TEST_F(NewModeTest, ARunStartsFreshAndLaysTheRoadAsTheHeroGoes) {
  prefs().set(keys::runScore, 9);
  prefs().setFlag(keys::speedBoost);
  prefs().setFlag(keys::ammoNoticeShown);
  start();
  EXPECT_EQ(prefs().get(keys::runScore), 0);
  EXPECT_EQ(prefs().get(keys::speedBoost), "reset");
  EXPECT_FALSE(prefs().isSet(keys::ammoNoticeShown));

  const int laid = prefs().get(keys::newModeChunks);
  play("set playermovement.nodmg t\nstick 1 0\nwait 8");
  EXPECT_EQ(prefs().get(keys::newModeChunks), laid + 1);
  EXPECT_EQ(allByTag("create_point").size(), 1u);
}

TEST_F(NewModeTest, TheMusicHushesWhileACharacterSpeaksAndComesBackAfter) {
  start();
  play("wait 1.5");
  Object* setting = findByName("Setting");
  ASSERT_NE(setting, nullptr);
  Object* quiet = setting->descendant("Music");
  ASSERT_NE(quiet, nullptr);
  ASSERT_NE(quiet->get<Sound>(), nullptr);
  const Sound& music = *quiet->get<Sound>();
  EXPECT_FLOAT_EQ(music.volume, 0.6f) << "the road starts at its full music";
  const Ref<Object> smithsRoad = road().ENVs[0].spawn({400, 0});
  frames(2);
  Object& bubble = *smithsRoad->descendant("Bubble");
  bubble.show();
  frames(2);
  EXPECT_FLOAT_EQ(music.volume, 0.2f);
  EXPECT_TRUE(road().snd1low->activeSelf());
  play("wait 2");
  EXPECT_FLOAT_EQ(music.volume, 0.2f) << "it stays low while he speaks";
  bubble.hide();
  frames(2);
  EXPECT_FALSE(road().snd1low->activeSelf());
  play("wait 1.5");
  EXPECT_FLOAT_EQ(music.volume, 0.6f);
}

TEST_F(NewModeTest, TheScoreCheersOnceForEachCue) {
  start();
  prefs().set(keys::runScore, 3);
  prefs().set(keys::scoreCue, 1);
  frames(1);
  EXPECT_EQ(prefs().get(keys::scoreCue), 0);
  EXPECT_EQ(road().pointer->getInChildren<Text>()->text, "3");
}

TEST_F(NewModeTest, TheBoardMarksEachTierAndPaysTheSmithOnce) {
  prefs().set(keys::talks("doduk"), 15);
  prefs().set(keys::talks("ahangar"), 20);
  prefs().set(keys::talks("assassin"), 20);
  prefs().set(keys::talks("knight"), 15);
  const int coins = prefs().get(keys::coins);
  play("scene menu\ntap OpenModes\ntap OpenFriends\nwait 0.2");
  const newmode_npc_mng& board = *find<newmode_npc_mng>();
  EXPECT_TRUE(board.doduk_rew4->activeSelf());
  EXPECT_FALSE(board.doduk_rew5->activeSelf());
  EXPECT_TRUE(prefs().isSet(keys::friendshipReward("doduk", 3)));
  EXPECT_FALSE(prefs().isSet(keys::friendshipReward("doduk", 4)));
  EXPECT_TRUE(prefs().isSet(keys::friendshipReward("assassin", 4)));
  EXPECT_EQ(board.knightbar->fill, 1);
  EXPECT_EQ(prefs().get(keys::coins), coins + 100) << "the smith pays, the assassin does not";

  play("tap Back\nscene menu\ntap OpenModes\ntap OpenFriends\nwait 0.2");
  EXPECT_EQ(prefs().get(keys::coins), coins + 100);
}

TEST_F(NewModeTest, ThePoetAndTheKnightSayTheNextLinesAfterEachTalk) {
  start();
  Object& sign = place(
      "{dial_newmode_shower: {npctype: poetry, text1: First, text2: Second}, children: "
      "[{name: First, Text: {text: authored}}, {name: Second, Text: {}}]}");
  frames(2);
  auto& shower = *sign.get<dial_newmode_shower>();
  EXPECT_EQ(shower.text1->text, "سلام جوان چطوری ممنون میشم مزاحمم نشوی");
  prefs().set(keys::talks("poetry"), 15);
  frames(1);
  EXPECT_EQ(shower.text1->text, "پادشاه فهمید که میخوام زرنگ بازی در بیاورم ");
  prefs().set(keys::talks("poetry"), 21);
  frames(1);
  EXPECT_EQ(shower.text1->text, "پادشاه فهمید که میخوام زرنگ بازی در بیاورم ")
      << "beyond the story it keeps the last";
  shower.npctype = "knight";
  prefs().set(keys::talks("knight"), 15);
  frames(1);
  EXPECT_EQ(shower.text2->text, "من دیگر دارم برمیگردم،مراقب خودت باش");
}

}  // namespace

}  // namespace shabgard

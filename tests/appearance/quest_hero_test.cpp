// The quest hero is dressed by taps in the profile showcase, and his side missions are played in that skin.

#include "hero/controller/walker.h"
#include "keys/appearance.h"
#include "platform/render/sprite.h"
#include "platform/store/preferences.h"
#include "support/game_test.h"

namespace shabgard {
namespace {

constexpr std::pair<int, const char*> kSkins[] = {{1, "ranger"}, {2, "champion"}, {3, "dervish"}};

class QuestHeroTest : public GameTest {
 protected:
  void openTheChoice() {
    play("scene menu\nwait 1\ntap Home/Dock/OpenHero\nwait 0.5\ntap OpenProfile\nwait 0.5\ntap ChooseQuestHero\nwait 0.5");
  }

  /// The skins whose cards are marked as chosen, as "ranger" or "ranger dervish".
  std::string marked() {
    std::string cards;
    for (const auto& [card, skin] : kSkins) {
      if (play("print questmanskinshow.skin" + std::to_string(card) + ".active") != "true\n") continue;
      cards += cards.empty() ? skin : std::string(" ") + skin;
    }
    return cards;
  }

  /// The costume that the playing hero's head is drawn from.
  std::string playingHead() {
    const Walker* hero = find<Walker>();
    if (!hero) return "no hero";
    const Object* head = hero->object().descendant("Head");
    return head ? std::string(head->get<Sprite>()->picture.name()) : "no head";
  }
};

TEST_F(QuestHeroTest, TheSkinTappedInTheShowcaseIsMarkedAndPlaysBothOfHisMissions) {
  std::string before = "ranger";  // Nothing chosen yet reads as the first skin.
  for (const auto& [card, skin] : {kSkins[2], kSkins[1], kSkins[0]}) {
    openTheChoice();
    EXPECT_EQ(marked(), before) << "as the window opens";
    play("tap Quest" + std::to_string(card) + "\nwait 0.2");
    EXPECT_EQ(prefs().get(keys::questHeroSkin), card - 1);
    EXPECT_EQ(marked(), skin) << "once tapped";
    before = skin;
    for (const char* mission : {"lvlside1", "lvlside4"}) {
      play(std::string("scene ") + mission + "\nwait 1");
      EXPECT_EQ(playingHead(), std::string("hero/quest/") + skin + "/head") << mission;
    }
  }
}

TEST_F(QuestHeroTest, AStoredSkinThatIsNoneOfHisPlaysAsTheFirst) {
  for (const int stored : {-1, 3, 1000}) {
    prefs().set(keys::questHeroSkin, stored);
    play("scene lvlside1\nwait 1");
    EXPECT_EQ(playingHead(), "hero/quest/ranger/head") << stored;
  }
}

}  // namespace
}  // namespace shabgard

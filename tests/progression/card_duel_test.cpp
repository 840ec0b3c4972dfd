/*
 * Walks to the card duel by script, lays one card in each of two turns and checks that the
 * animator enters the state for that card's place in the hand and that turn.
 */
#include "platform/animation/animator.h"
#include "platform/scene/lookup.h"
#include "progression/duel/card_duel.h"
#include "support/game_test.h"

namespace shabgard {

namespace {

class CardDuelTest : public GameTest {
 protected:
  CardDuelTest() {
    play(
        "pref int baselvl 8\nscene base\nwait 3\nstick 1 0\nwait 20\nstick 0 0\nwait 0.5\n"
        "tap \"نبرد کارت با یاور\"\nwait 3");
  }
  cardManager& duel() { return *find<cardManager>(); }
};

TEST_F(CardDuelTest, EachLaidCardFliesToTheTableFromItsPlaceInTheHand) {
  ASSERT_TRUE(duel().play);
  play("tap Hand1x3\nwait 0.1");
  EXPECT_TRUE(duel().play->inState("card3"));
  // The wait outlasts the first turn.
  play("wait 5.2\ntap Hand2x5\nwait 0.1");
  EXPECT_TRUE(duel().play->inState("card5r2")) << "the second turn's copy of the fifth card";
}

}  // namespace

}  // namespace shabgard

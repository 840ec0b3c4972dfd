/*
 * Checks that a sentence is looked up by table and name and has its slots filled from the pairs
 * given. Whatever does not match, be it table, sentence or slot, throws a ContentError.
 */
#include "platform/content/sentences.h"

#include "platform/content/node.h"
#include "support/game_test.h"

namespace shabgard {
namespace {

using Sentences = GameTest;

TEST_F(Sentences, AreWholeWithTheirSlotsFilled) {
  EXPECT_EQ(sentence("market-words", "closed"), "the market is closed");
  EXPECT_EQ(sentence("market-words", "price", {{"n", "3"}}), "this fig costs 3 coins");
  EXPECT_EQ(sentence("market-words", "wait", {{"hours", "1"}, {"minutes", "20"}}), "1 h 20 min");
}

TEST_F(Sentences, AnUnknownNameOrSlotIsAContentErrorThatNamesIt) {
  try {
    sentence("market-words", "prize");
    ADD_FAILURE() << "an unknown sentence was given";
  } catch (const ContentError& error) {
    EXPECT_STREQ(error.what(), "tables/market-words.yaml has no sentence 'prize'; did you mean 'price'?");
  }
  // The sentence exists but has no slot n, and a value without a slot is a fault too.
  EXPECT_THROW(sentence("market-words", "closed", {{"n", "3"}}), ContentError);
  EXPECT_THROW(sentence("no-such-table", "price"), ContentError);
}

}  // namespace
}  // namespace shabgard

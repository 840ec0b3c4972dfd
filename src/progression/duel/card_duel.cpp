/*
 * Runs the card duel from state that is looked at in each frame: `update()` redraws duplicate
 * cards, notices a won duel or a finished deal, and writes the numbers to the screen. `lay()`
 * checks a move and locks the hand, then leaves the result to `score()`, which waits, gives the
 * point and opens the next turn. `newduel()` resets the fields that these timed routines share, so
 * it stops them first.
 */
#include "progression/duel/card_duel.h"

#include "keys/progression.h"
#include "platform/animation/animator.h"
#include "platform/clock/random.h"
#include "platform/store/preferences.h"
#include "platform/ui/text.h"

namespace shabgard {
namespace {

constexpr int kLowest = 1, kPastHighest = 20;
constexpr int kWinningPoints = 3;
constexpr int kDealSteps = 5;
constexpr float kScoringSeconds = 5;

int drawCard() { return randomInt(kLowest, kPastHighest); }

}  // namespace

// `number` counts from 1 and is not checked. Cards 1 to 5 are the player's, 6 to 10 the
// computer's.
int& cardManager::card(int number) {
  int* cards[kCards] = {&Card1, &Card2, &Card3, &Card4, &Card5, &Card6, &Card7, &Card8, &Card9, &Card10};
  return *cards[number - 1];
}

void cardManager::start() {
  for (int number = 1; number <= kCards; ++number) card(number) = drawCard();
}

void cardManager::newduel() {
  // A `score()` still waiting from the last duel would otherwise add its point to the new one and
  // move its turn on.
  stopRoutines();
  start();
  Pscore = Ascore = a = 0;
  turn_ = 1;
  laidCards_ = 0;
  waiting_ = false;
  endpanel->hide();
  endpanelwin->hide();
  endpanellose->hide();
  PLpoint->hide();
  AIpoint->hide();
  intro->show();
  playpanel->hide();
  for (int turn = 0; turn < kTurns; ++turn) turns[turn]->setActive(turn == 0);
  for (const Ref<Text>& face : laid) face->object().show();
  for (const Ref<Text>& face : hand) face->object().show();
  tableplayer->setText("");
  tablecomputer->setText("");
}

void cardManager::update() {
  if (Pscore == kWinningPoints) {
    endpanel->show();
    playpanel->hide();
    endpanelwin->show();
  }
  if (Ascore == kWinningPoints) {
    endpanel->show();
    playpanel->hide();
    endpanellose->show();
  }
  redrawDuplicates();
  if (a == kDealSteps) {
    // Moving `a` past 5 makes `endDeal()` start once and not again in the next frame.
    a = kDealSteps + 1;
    endDeal();
  }
  showNumbers();
}

// Card 1 stays; a later card that meets any other is drawn again at once, and compared with its new value.
void cardManager::redrawDuplicates() {
  for (int number = 2; number <= kCards; ++number) {
    for (int other = 1; other <= kCards; ++other) {
      if (other != number && card(other) == card(number)) {
        card(number) = drawCard();
        // A card is redrawn at most once in a pass. If card 2 becomes 7 while card 5 is 7, card 5
        // is redrawn later in this pass; if card 2 now equals card 1, the next frame redraws it.
        break;
      }
    }
  }
}

Routine cardManager::endDeal() {
  co_await wait(timer);
  trigger(deal, "end");
  dealt.fire();
}

void cardManager::showNumbers() {
  plscore->setText(Pscore);
  plscore1->setText(Pscore);
  aiscore->setText(Ascore);
  aiscore1->setText(Ascore);
  for (int number = 1; number <= kCards; ++number) faces[number - 1]->setText(card(number));
  for (int number = 1; number <= kHand; ++number) {
    hand[number - 1]->setText(card(number));
    for (int turn = 2; turn <= kTurns; ++turn) laid[4 * (number - 1) + turn - 2]->setText(card(number));
  }
}

void cardManager::lay(int turn, int number) {
  if (turn < 1 || turn > kTurns || number < 1 || number > kHand) return;
  // Each card is laid once, in the turn that is awaited, and never while the last one is being scored.
  const int bit = 1 << number;
  if (waiting_ || turn != turn_ || (laidCards_ & bit) || Pscore >= kWinningPoints || Ascore >= kWinningPoints)
    return;
  laidCards_ |= bit;
  waiting_ = true;
  // Takes the card out of the hands still to come: card 3 laid in turn 2 hides entries 9, 10 and
  // 11.
  for (int later = turn + 1; later <= kTurns; ++later) laid[4 * (number - 1) + later - 2]->object().hide();
  if (turn == 1) hand[number - 1]->object().hide();
  turns[turn - 1]->hide();
  tableplayer->setText(card(number));
  // The computer plays its cards in order, so turn 3 brings card 8.
  tablecomputer->setText(card(kHand + turn));
  score(card(number) > card(kHand + turn));
}

Routine cardManager::score(bool playerWins) {
  co_await wait(kScoringSeconds);
  if (playerWins) {
    ++Pscore;
    PLpoint->show();
  } else {
    ++Ascore;
    AIpoint->show();
  }
  waiting_ = false;
  ++turn_;
  // Five turns give out five points, so one side has three by the end and `turns` is not read past
  // its last entry.
  if (Pscore < kWinningPoints && Ascore < kWinningPoints) turns[turn_ - 1]->show();
}

// `update()` shows the end panels but counts nothing; the tally needs one call of these for each
// duel.
void cardManager::win() { prefs().add(keys::duelsWon); }
void cardManager::lose() { prefs().add(keys::duelsLost); }

void cardManager::trigger(const Ref<Animator>& animator, const std::string& name) {
  if (animator) animator->setTrigger(name);
}

}  // namespace shabgard

#pragma once

#include "platform/core/strings.h"
#include "platform/scene/component.h"
#include "progression/operation_names.h"

namespace shabgard {

class Animator;
class Text;

/// The camp's card duel against the computer. Ten cards of different values from 1 to 19 are dealt, five
/// to each side; in each of five turns the player lays a card against the computer's card of that turn,
/// the higher card takes the point, and the first to three points wins.
class cardManager : public Component {
 public:
  static constexpr int kCards = 10, kHand = 5, kTurns = 5;

  int Card1 = 0, Card2 = 0, Card3 = 0, Card4 = 0, Card5 = 0, Card6 = 0, Card7 = 0, Card8 = 0, Card9 = 0,
      Card10 = 0;
  int Pscore = 0, Ascore = 0;
  int a = 0;           ///< Steps of the deal that have been shown; at 5 the deal ends.
  float timer = 0.3f;  ///< Seconds between the deal's last step and its end.
  Ref<Object> intro;   ///< The deal, shown until the player begins.
  Ref<Object> playpanel, endpanel, endpanelwin, endpanellose;
  Ref<Object> PLpoint, AIpoint;  ///< Shown when the player or the computer takes a point.
  Ref<Animator> deal, play;      ///< The deal's animation, and the turns'.
  List<Ref<Text>> faces;         ///< The ten cards as dealt.
  List<Ref<Text>> hand;          ///< The player's five cards in his hand.
  List<Ref<Text>> laid;          ///< Player card c in turn r (2 to 5) at 4c + r - 2.
  Ref<Text> plscore, aiscore, plscore1, aiscore1;
  List<Ref<Object>> turns;               ///< The hand as offered in turns 1 to 5.
  Ref<Text> tableplayer, tablecomputer;  ///< The two cards of the turn being scored.
  Event dealt;                           ///< When the deal has been shown and play begins.

  void start() override;
  void update() override;

  void cardadd() { ++a; }
  void win();
  void lose();

  /// The player lays his card `card` (1 to 5) in turn `turn` (1 to 5).
  void lay(int turn, int card);

  /// Starts a duel afresh: a new deal, no points, every card in the hand.
  void newduel();

  template <int Card>
  void dealCard() {
    trigger(deal, concat("card", Card + 1));
  }
  template <int Entry>
  void dealLaid() {
    trigger(deal, laidName(Entry));
  }
  template <int Card>
  void playCard() {
    trigger(play, concat("card", Card + 1));
  }
  template <int Entry>
  void playLaid() {
    trigger(play, laidName(Entry));
  }
  template <int Entry>
  void layCard() {
    lay(Entry / kHand + 1, Entry % kHand + 1);
  }

  template <class Self, class Visitor>
  static void expose(Visitor& visitor) {
    EXPOSE_EACH_(Card1, Card2, Card3, Card4, Card5, Card6, Card7, Card8, Card9, Card10, Pscore, Ascore, a,
                 timer, intro, playpanel, endpanel, endpanelwin, endpanellose, PLpoint, AIpoint, deal, play,
                 faces, hand, laid, plscore, aiscore, plscore1, aiscore1, turns, tableplayer, tablecomputer,
                 dealt, cardadd, win, lose, lay, newduel)
    // Operations that a button or an animation calls: the animation triggers of the deal (card1 to card10,
    // card1r2 to card5r5), the same of the turns (card1play, card1r2play and so on), and the cards laid.
    static const auto cardNames = numberedNames<kCards>([](int i) { return concat("card", i + 1); });
    static const auto laidNames = numberedNames<kHand * 4>([](int i) { return laidName(i); });
    static const auto playNames = numberedNames<kHand>([](int i) { return concat("card", i + 1, "play"); });
    static const auto playLaidNames =
        numberedNames<kHand * 4>([](int i) { return concat(laidName(i), "play"); });
    static const auto layNames = numberedNames<kTurns * kHand>(
        [](int i) { return concat("playr", i / kHand + 1, "c", i % kHand + 1); });
    forEachNumber<kCards>(
        [&](auto i) { visitor.template member<&Self::template dealCard<i>>(cardNames[i].c_str()); });
    forEachNumber<kHand * 4>(
        [&](auto i) { visitor.template member<&Self::template dealLaid<i>>(laidNames[i].c_str()); });
    forEachNumber<kHand>(
        [&](auto i) { visitor.template member<&Self::template playCard<i>>(playNames[i].c_str()); });
    forEachNumber<kHand * 4>(
        [&](auto i) { visitor.template member<&Self::template playLaid<i>>(playLaidNames[i].c_str()); });
    forEachNumber<kTurns * kHand>(
        [&](auto i) { visitor.template member<&Self::template layCard<i>>(layNames[i].c_str()); });
  }

  int& card(int number);

 private:
  /// Entry 4c + r - 2 of the laid cards: card c + 1 in turn r.
  static std::string laidName(int entry) { return concat("card", entry / 4 + 1, "r", entry % 4 + 2); }

  static void trigger(const Ref<Animator>& animator, const std::string& name);

  Routine endDeal();
  Routine score(bool playerWins);
  void redrawDuplicates();
  void showNumbers();

  int turn_ = 1;          ///< The turn whose card is awaited.
  int laidCards_ = 0;     ///< One bit a card of the hand that has been laid.
  bool waiting_ = false;  ///< A laid card is being scored; the hand is locked.
};

}  // namespace shabgard

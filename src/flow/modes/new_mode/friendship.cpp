/*
 * Turns the stored talk counts into what the player sees and earns. The board walks one table of
 * rows twice, first to draw the bars, numbers and marks, then to grant rewards that are not yet
 * flagged. The sign over a character's head reads the same counts every frame and picks its two
 * lines from the speech table.
 */
#include "flow/modes/new_mode/friendship.h"

#include "keys/flow.h"
#include "platform/content/reading.h"
#include "platform/content/table.h"
#include "platform/store/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/purses/coin_manager.h"

namespace shabgard {
namespace {

/// The marks of one character on the board, and the talks at which each shows.
struct Row {
  // Also the key of the talk count and of the reward flags, so a changed name would lose a
  // player's progress.
  std::string_view name;
  float bar;  ///< Talks that fill the bar.
  // Pointers to members of the board, so that one loop can serve all five characters; the object
  // itself is supplied when they are used.
  Ref<Image> newmode_npc_mng::*fill;
  Ref<Text> newmode_npc_mng::*number;
  Ref<Object> newmode_npc_mng::*done;  ///< Shown from 20 talks on; the knight has none.
  Ref<Object> newmode_npc_mng::*marks[5];
  int flags;        ///< Once-only reward flags: the first three, or four.
  bool paysAtFour;  ///< The fourth flag pays coins.
};

using N = newmode_npc_mng;
constexpr Row kRows[] = {
    {"doduk",
     20,
     &N::dodukbar,
     &N::doduktxt,
     &N::dodukdone,
     {&N::doduk_rew1, &N::doduk_rew2, &N::doduk_rew3, &N::doduk_rew4, &N::doduk_rew5},
     4,
     true},
    {"ahangar",
     20,
     &N::ahangarbar,
     &N::ahangartxt,
     &N::ahangardone,
     {&N::ahangar_rew1, &N::ahangar_rew2, &N::ahangar_rew3, &N::ahangar_rew4, &N::ahangar_rew5},
     4,
     true},
    {"assassin",
     20,
     &N::assassinbar,
     &N::assassintxt,
     &N::assassindone,
     {&N::assassin_rew1, &N::assassin_rew2, &N::assassin_rew3, &N::assassin_rew4, &N::assassin_rew5},
     4,
     false},
    {"poetry",
     20,
     &N::poetrybar,
     &N::poetrytxt,
     &N::poetrydone,
     {&N::poetry_rew1, &N::poetry_rew2, &N::poetry_rew3, &N::poetry_rew4, &N::poetry_rew5},
     4,
     false},
    {"knight",
     15,
     &N::knightbar,
     &N::knighttxt,
     nullptr,
     {&N::knight_rew1, &N::knight_rew2, &N::knight_rew3, &N::knight_rew4, nullptr},
     3,
     false},
};

constexpr int kFriends = 20;
// A null mark in a row is skipped, which is how the knight does without a fifth.
constexpr int kMarkFrom[] = {2, 5, 10, 15, kFriends};  ///< Talks that show each reward mark,
// Ten talks show a mark but earn no flag, so the two lists part from the third entry on. With 12
// talks doduk has a bar at 0.6, three marks and two flags.
constexpr int kFlagFrom[] = {2, 5, 15, kFriends};      ///< and that earn each reward flag.

struct Speech {
  std::string who;
  int from = 0;
  int to = 0;  ///< Below `from`: without end.
  std::string first, second;

  static Speech fromContent(const Node& row) {
    // Without a "to" the value is -1, which lies below any `from` of 0 or more and so leaves the
    // range open.
    return {row.required("who").text(), row.required("from").as<int>(), row["to"].valueOr(-1),
            row.required("first").text(), row.required("second").text()};
  }
};

}  // namespace

void newmode_npc_mng::OnStart() {
  for (const Row& row : kRows) {
    const int talks = prefs().get(keys::talks(row.name));
    (this->*row.fill)->setFill(static_cast<float>(talks) / row.bar);
    (this->*row.number)->setText(talks);
    if (row.done && talks >= kFriends) (this->*row.done)->show();
    for (int tier = 0; tier < 5; ++tier) {
      if (row.marks[tier] && talks >= kMarkFrom[tier]) (this->*row.marks[tier])->show();
    }
  }
  for (const Row& row : kRows) {
    const int talks = prefs().get(keys::talks(row.name));
    // Every tier is checked on each start, so a board first opened at 20 talks grants all that is
    // due at once. The flag keeps a later start from granting it again.
    for (int tier = 0; tier < row.flags; ++tier) {
      // Flags are numbered from 1, tiers from 0.
      const FlagKey flag = keys::friendshipReward(row.name, tier + 1);
      if (talks < kFlagFrom[tier] || prefs().isSet(flag)) continue;
      // The fourth flag, at 20 talks; only the rows of doduk and ahangar pay coins for it.
      if (tier == 3 && row.paysAtFour) {
        if (auto* purse = find<CoinManager>()) purse->ADDCoinBigchlng();
      }
      prefs().setFlag(flag);
    }
  }
}

void dial_newmode_shower::update() {
  // Static, so the table is read once, at the first update, and shared by all signs.
  static const auto kSpeeches = table<Speech>("modes/speech");
  a = prefs().get(keys::talks("ahangar"));
  b = prefs().get(keys::talks("assassin"));
  c = prefs().get(keys::talks("doduk"));
  d = prefs().get(keys::talks("poetry"));
  e = prefs().get(keys::talks("knight"));
  const struct {
    std::string_view who;
    int talks;
  } counts[] = {{"ahangar", a}, {"assassin", b}, {"doduk", c}, {"poetry", d}, {"knight", e}};
  for (const auto& [who, talks] : counts) {
    if (who != npctype) continue;
    for (const Speech& speech : kSpeeches) {
      // Both ends count: from 3 to 5 covers 3, 4 and 5. A row from 20 with `to` at -1 covers 20
      // and everything above.
      const bool inRange = talks >= speech.from && (speech.to < speech.from || talks <= speech.to);
      if (speech.who != who || !inRange) continue;
      text1->setText(speech.first);
      text2->setText(speech.second);
      // The first fitting row wins, so the order of the table decides where ranges overlap. If
      // none fits, the texts stay as they were.
      return;
    }
  }
}

}  // namespace shabgard

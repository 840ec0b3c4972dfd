/*
 * Takes a stake for the fight club and runs its bouts. choice_counter spends the coins and stores
 * the stake's name, which is the link to fightclub_manager: a win pays by that name, and either
 * ending clears it. The manager's count selects the opponent, and over_ lets only the first ending
 * take effect.
 */
#include "flow/modes/fight_club/fight_club.h"

#include "keys/flow.h"
#include "keys/rewards.h"
#include "keys/tags.h"
#include "platform/store/preferences.h"
#include "platform/ui/text.h"
#include "rewards/purses/spending.h"

namespace shabgard {
namespace {

constexpr float kSecondsToNextBout = 4;
constexpr float kSecondsToLeave = 4.25f;

/// What each stake wins.
struct Prize {
  std::string_view stake;
  int coins;
};
// The names must equal those passed to choice_counter::stake. The stake was spent when it was
// placed, so twice its amount leaves the winner ahead by one stake.
constexpr Prize kPrizes[] = {{"small", 2 * choice_counter::kSmallStake},
                             {"med", 2 * choice_counter::kBigStake}};

void showIf(bool condition, const Ref<Object>& object) {
  if (condition) object->show();
}

}  // namespace

void choice_counter::start() {
  coin = prefs().get(keys::campCoins);
  const std::string first = prefs().get(keys::storyPath(1)), second = prefs().get(keys::storyPath(2));
  if (first == "G") PATH1_RESULT_G->hide();
  if (first == "B") PATH1_RESULT_B->hide();
  showIf(second == "G", PATH2_RESULT_G);
  showIf(second == "B", PATH2_RESULT_B);
  showIf(second == "D", PATH2_RESULT_D);
  showIf(coin < kSmallStake, Path10c_FClock);
  showIf(coin < kBigStake, Path20c_FClock);
}

// A stake that the purse cannot pay, or a second one on the same visit, is refused.
void choice_counter::stake(int coins, std::string_view size) {
  // staked_ is tested first, so a second attempt spends nothing. It is set only after a payment
  // succeeds, so a refused big stake still leaves the small one open.
  if (staked_ || !spend(keys::campCoins, coins)) return;
  staked_ = true;
  prefs().set(keys::fightClubStake, size);
}

void fightclub_manager::start() {
  count = 1;
  waveloader();
  if (prefs().isSet(keys::kickSkill)) kick->show();
  const struct {
    int rank;
    const Ref<Object>& button;
    const Ref<Object>& ring;
  } dashes[] = {{8, dash3, dashcircle}, {10, dash4, dashcircle2}, {12, dash5, dashcircle3}};
  for (const auto& [rank, button, ring] : dashes) {
    if (!prefs().isSet(keys::dashSkill(rank))) continue;
    button->show();
    ring->show();
  }
}

void fightclub_manager::update() {
  wavecounter->setText(count);
  const bool heroStands = findByTag(tags::kHero) != nullptr;
  if (heroStands) heroSeen_ = true;
  // The hero must have been seen once before its absence counts as a defeat; otherwise an update
  // that ran before it appeared would end the visit at once.
  if (heroSeen_ && !heroStands) lose();
}

void fightclub_manager::waveloader() {
  if (over_) return;
  // count starts at 1, so bout 1 uses opponents[0], and the win comes when count has gone one past
  // kBouts.
  if (count > kBouts) return win();
  opponents[count - 1].spawnAt(spawnlocation);
}

void fightclub_manager::win() {
  over_ = true;
  after(kSecondsToLeave, [this] { endevent.fire(); });
  blackscreen->show();
  prefs().add(keys::fightClubWins);
  const std::string stake = prefs().get(keys::fightClubStake);
  for (const Prize& prize : kPrizes) {
    if (stake == prize.stake) prefs().add(keys::campCoins, prize.coins);
  }
  // The prize is paid once for each stake.
  prefs().set(keys::fightClubStake, "");
}

void fightclub_manager::addtowaves10() {
  if (over_) return;
  ++count;
  // count is already raised when the event fires, so a waveloader call made from then on picks the
  // next opponent, or the win.
  after(kSecondsToNextBout, [this] { thishappend.fire(); });
}

void fightclub_manager::lose() {
  if (over_) return;
  over_ = true;
  prefs().add(keys::fightClubLosses);
  // The coins are already gone; clearing the name keeps a later win without a stake from paying
  // for this one.
  prefs().set(keys::fightClubStake, "");
  after(kSecondsToLeave, [this] { endloseevent.fire(); });
  blackscreen->show();
}

}  // namespace shabgard

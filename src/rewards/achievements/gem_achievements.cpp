/*
 * Pays gem achievements into a stored purse and sells prizes from it. On start the panel loads the
 * purse, judges the four lists of goals in turn and then settles the prizes; a purchase goes
 * through the same settling step. The stored flags decide what is still owed, so running any of
 * this again pays nothing twice. The counter class reads the same purse afresh on each update.
 */
#include "rewards/achievements/gem_achievements.h"

#include <charconv>

#include "keys/rewards.h"
#include "platform/audio/sound.h"
#include "platform/content/table.h"
#include "platform/store/preferences.h"
#include "platform/ui/text.h"
#include "rewards/achievements/achievement_rules.h"
#include "rewards/purses/spending.h"

namespace shabgard {

namespace {

constexpr int kPrizePrice = 100;
constexpr std::string_view kReached = "done";

/// A prize of the gem shop; one with a purse pays into it once, the others are trophies.
struct GemPrize {
  int prize = 0;
  IntKey grant;
  int amount = 0;

  static GemPrize fromContent(const Node& row) {
    // A row without a grant gets an empty key, which is how onBuyStart recognises a trophy.
    const auto purse = row["grant"].valueOr(std::string());
    return {row.required("prize").as<int>(), IntKey{purse}, row["amount"].valueOr(0)};
  }
};

const List<GemPrize>& prizes() {
  static const auto kPrizes = table<GemPrize>("rewards/gem-prizes");
  return kPrizes;
}

/// The prize that a button names, if there is one.
const GemPrize* prizeNamed(std::string_view name) {
  int number = -1;
  const auto [end, fault] = std::from_chars(name.data(), name.data() + name.size(), number);
  // The whole name must be a number: "7" is accepted, while "7a" stops early and an empty name
  // fails to parse.
  if (fault != std::errc() || end != name.data() + name.size()) return nullptr;
  for (const GemPrize& prize : prizes()) {
    if (prize.prize == number) return &prize;
  }
  return nullptr;
}

}  // namespace

void gem_challenge::start() {
  // This must come before judging, which adds to this field and writes the sum back as the whole
  // purse.
  gem = prefs().get(keys::achievementGems);
  AllstartGeneral();
  AllstartKill();
  AllstartWep1();
  AllstartWep2();
  onBuyStart();
}

// The purse is written before the flag, and each row pays on its own.
void gem_challenge::judge(std::string_view list, const List<Ref<Object>>& ticks) {
  // Counts the rows of this list alone, so the order of the rows in the table decides which tick
  // belongs to which goal.
  int tick = 0;
  for (const CounterGoal& goal : gemAchievementRows()) {
    if (goal.list != list) continue;
    if (goal.reached() && !prefs().is(goal.flag, kReached)) {
      gem += goal.gems;
      prefs().set(keys::achievementGems, gem);
      prefs().set(goal.flag, kReached);
    }
    // Tested apart from the payment, so that goals paid in an earlier run show their tick too.
    if (prefs().is(goal.flag, kReached)) ticks[tick]->show();
    ++tick;
  }
}

void gem_challenge::onBuyStart() {
  for (const GemPrize& prize : prizes()) {
    // Bought and granted are separate flags: a prize that was bought but not yet paid out is
    // settled the next time this runs.
    if (prize.grant.empty() || !prefs().isSet(keys::gemPrizeBought(prize.prize))) continue;
    if (prefs().isSet(keys::gemPrizeGranted(prize.prize))) continue;
    prefs().add(prize.grant, prize.amount);
    prefs().setFlag(keys::gemPrizeGranted(prize.prize));
  }
  for (const GemPrize& prize : prizes()) {
    if (!prefs().isSet(keys::gemPrizeBought(prize.prize))) continue;
    // Both lists are indexed by the prize's own number, not by its row in the table.
    boughtprize[prize.prize]->hide();
    doneprize[prize.prize]->show();
  }
}

void gem_challenge::buy(std::string b) {
  const GemPrize* prize = prizeNamed(b);
  // The order matters: the purse is touched only after the prize is known and not yet owned.
  if (!prize || prefs().isSet(keys::gemPrizeBought(prize->prize)) ||
      !spend(keys::achievementGems, kPrizePrice)) {
    return error->play();
  }
  // The purchase was made on the stored purse, so the field has to be read again.
  gem = prefs().get(keys::achievementGems);
  prefs().setFlag(keys::gemPrizeBought(prize->prize));
  succes->play();
  onBuyStart();
}

void gem_counter::start() { gem = prefs().get(keys::achievementGems); }

void gem_counter::update() {
  gem = prefs().get(keys::achievementGems);
  text->setText(gem);
}

void gem_counter::ADDGem(int a) { gem = prefs().add(keys::achievementGems, a); }

}  // namespace shabgard

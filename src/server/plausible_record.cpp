/*
 * Compares a new record with the account's last one and throws a 400 refusal at the first value
 * that play could not have produced. Chest counters and the top hero level are checked for every
 * record; falls and rates need a last record to compare with.
 */
#include "server/plausible_record.h"

#include <string>

#include "server/posted_form.h"

namespace shabgard::server {
namespace {

[[noreturn]] void implausible(const std::string& why) { throw Refusal{400, "implausible record: " + why}; }

}  // namespace

void checkPlausible(const std::optional<protocol::Record>& last, const SecondsSinceRise& since,
                    const protocol::Record& next) {
  for (const protocol::RecordField& field : protocol::recordFields()) {
    if (field.isList || !field.name.ends_with("_item")) continue;
    const int opens = next.numbers[field.index];
    if (opens < 0 || opens > kMostChestOpens) implausible(field.name + " is out of range");
  }
  if (next.number(keys::heroLevel) > kTopHeroLevel) implausible("levelup is above the top level");

  // A higher prestige is what later excuses a lower hero level.
  const bool newRank = last && next.number(keys::prestige) > last->number(keys::prestige);
  if (last && next.number(keys::prestige) < last->number(keys::prestige)) implausible("prestige fell");
  for (size_t board = 0; board < kScoreBounds.size(); ++board) {
    const ScoreBound& bound = kScoreBounds[board];
    const std::string& counter = protocol::numberField(bound.counter).name;
    const int64_t now = next.number(bound.counter);
    if (!last) {
      if (now > bound.firstAtMost) implausible(counter + " starts too high");
      continue;
    }
    const bool reset = newRank && board == 1;  // a new prestige rank starts the hero level again
    // After a new rank the hero level is measured from 0, so a drop from 120 to 3 counts as a rise
    // of 3.
    const int64_t before = reset ? 0 : last->number(bound.counter);
    if (now < before) implausible(counter + " fell");
    // For kills, 10 seconds after the last rise allow 50 + 5 * 10 = 100 more: a gain of 100 passes
    // and 101 is refused.
    const double reachable =
        static_cast<double>(bound.burst) + bound.perSecond * static_cast<double>(since[board]);
    if (static_cast<double>(now - before) > reachable) implausible(counter + " rose too fast");
  }
}

}  // namespace shabgard::server

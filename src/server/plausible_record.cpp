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
  if (next.number("levelup") > kTopHeroLevel) implausible("levelup is above the top level");

  const bool newRank = last && next.number("prestige") > last->number("prestige");
  if (last && next.number("prestige") < last->number("prestige")) implausible("prestige fell");
  for (size_t board = 0; board < kScoreBounds.size(); ++board) {
    const ScoreBound& bound = kScoreBounds[board];
    const int64_t now = next.number(bound.field);
    if (!last) {
      if (now > bound.firstAtMost) implausible(std::string(bound.field) + " starts too high");
      continue;
    }
    const bool reset = newRank && board == 1;  // a new prestige rank starts the hero level again
    const int64_t before = reset ? 0 : last->number(bound.field);
    if (now < before) implausible(std::string(bound.field) + " fell");
    const double reachable =
        static_cast<double>(bound.burst) + bound.perSecond * static_cast<double>(since[board]);
    if (static_cast<double>(now - before) > reachable)
      implausible(std::string(bound.field) + " rose too fast");
  }
}

}  // namespace shabgard::server

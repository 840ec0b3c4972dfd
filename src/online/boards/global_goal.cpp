/*
 * Fetches the shared goal, adds up the contributions of its rows and shows the sum as a bar.
 * `start` asks only for a signed-in player; the answer is cut into rows, and `readRow` updates the
 * sum, the target, the texts and the gift preferences. `update` then draws the bar from `all` and
 * `count`, so nothing has to tell it of a new reply.
 */
#include "online/boards/global_goal.h"

#include <algorithm>
#include <climits>

#include "online/account/signed_in.h"
#include "online/errands.h"
#include "online/protocol/goal_gifts.h"
#include "online/protocol/plain_text.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace shabgard {

using namespace protocol;

namespace {

constexpr int kContributionPlace = 1, kTargetPlace = 2, kGiftPlace = 3, kTextsPlace = 4;

/// A reply may write the keys of the gifts, and no others.
void storeGift(const std::string& key, const std::string& value) {
  // The value stored is the reply's, not the table's; the table only decides which keys are
  // allowed and which are integers.
  const auto gift = std::ranges::find(goalGifts(), key, &GoalGift::key);
  if (gift == goalGifts().end()) return;
  if (!gift->isInteger) {
    prefs().set(StringKey{key}, value);
  } else if (const std::optional<int> number = integerOf(value)) {
    prefs().set(IntKey{key}, *number);
  }
}

}  // namespace

void leaderboard_global::start() {
  errorobj->setActive(!isSignedIn());
  if (!isSignedIn()) return;
  baseobj->show();
  loader->show();
  getdata();
}

void leaderboard_global::update() {
  // The target is 0 until a row has been read, so the division must wait. With 250 of 1000 the bar
  // is a quarter full.
  if (isSignedIn()) filler->setFill(count == 0 ? 0 : static_cast<float>(all) / count);
}

void leaderboard_global::getdata() {
  Errands::ask(*this, url, {}, [this](const Reply& reply) {
    splitPersonalData(reply.content());
    loader->hide();
  });
}

void leaderboard_global::splitPersonalData(std::string data) {
  PersonalInfo = valuesOf(data, kRowEnd);
  // The last piece is what follows the final `;`: "a;b;" is cut into "a", "b" and "", and gives
  // two rows.
  for (int row = 0; row < PersonalInfo.count() - 1; ++row) readRow(PersonalInfo[row]);
}

void leaderboard_global::readRow(std::string_view row) {
  const Values fields = valuesOf(row, kFieldSeparator);
  const std::optional<int> contribution = integerOf(fields[kContributionPlace]);
  const std::optional<int> target = integerOf(fields[kTargetPlace]);
  const Values gift = valuesOf(fields[kGiftPlace], kPairSeparator);
  const Values texts = valuesOf(fields[kTextsPlace], kPairSeparator);
  // Everything is checked before the first change, so a malformed row neither counts nor spawns a
  // copy.
  if (!contribution || !target || !gift.has(1) || !texts.has(1)) return;

  itemObj.spawnIn(baseobj);
  // Added in 64 bits and then limited: 2000000000 + 500000000 gives 2147483647 instead of
  // overflowing.
  all = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{all} + *contribution, INT_MIN, INT_MAX));
  count = static_cast<float>(*target);
  bundletxt = fields[kGiftPlace];
  bundletxt1 = fields[kTextsPlace];
  word1 = gift;
  word2 = texts;
  storeGift(gift[0], gift[1]);
  textmatn->setText(shownPart(texts[0]));
  textdone->setText(shownPart(texts[1]));
}

}  // namespace shabgard

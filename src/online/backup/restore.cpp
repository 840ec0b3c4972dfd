/*
 * Brings the account's record from the server into the preferences. `ersal` decides whether a
 * restore is due and starts a coroutine that posts five requests in turn; `apply` then hands each
 * reply to its own `splitData` step. Two preferences steer this: `restoreOwed` forces a restore,
 * and `backupDigest` shows whether the store has changed since it last matched the server, in
 * which case a restore that is not owed leaves it alone.
 */
#include "online/backup/restore.h"

#include <algorithm>

#include "keys/appearance.h"
#include "keys/progression.h"
#include "keys/rewards.h"
#include "online/account/signed_in.h"
#include "online/backup/stored_record.h"
#include "platform/figure/part.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace shabgard {

using namespace protocol;

namespace {

std::string digestOfStore() { return digestOf(formOf(prefs().get(keys::user), recordInStore())); }

// An empty digest counts as nothing unsaved, so the server's record may then be applied.
bool hasUnsavedProgress() {
  const std::string saved = prefs().get(keys::backupDigest);
  return !saved.empty() && saved != digestOfStore();
}

bool takeList(RecordList list, std::string_view reply, Values& values) {
  while (reply.ends_with('\n') || reply.ends_with('\r')) reply.remove_suffix(1);
  values = valuesOf(reply, kListSeparator);
  return storeList(list, values);
}

/// The count opens magic stones, and the record carries only the flags that it counts.
void recountAchievements() {
  int reached = 0;
  for (int i = 0; i < keys::kGeneralAchievements; ++i) reached += prefs().isSet(keys::generalAchievement(i));
  for (int i = 0; i < keys::kKillAchievements; ++i) reached += prefs().isSet(keys::killAchievement(i));
  // Only ever raises the count.
  if (reached > prefs().get(keys::achievementsReached)) prefs().set(keys::achievementsReached, reached);
}

}  // namespace

HeadPiece HeadPiece::fromContent(const Node& part) { return {Part::fromContent(part).piece("head")}; }

void getuserinfo::onlogin() {
  prefs().setFlag(keys::restoreOwed);
  ersal();
}

void getuserinfo::ersal() {
  // Stops a restore still under way, so that two never apply their replies side by side.
  restore_.stop();
  const bool due = prefs().isSet(keys::restoreOwed) || (!isitdone && !prefs().isSet(keys::networkError));
  if (isSignedIn() && due) restore_ = fetchRecord(prefs().get(keys::user));
}

Routine getuserinfo::fetchRecord(std::string account) {
  const Form form = {{kNameField, account}};
  const std::array addresses = {url, url2, url3, url4, url5};
  Replies replies;
  for (size_t request = 0; request < replies.size(); ++request) {
    replies[request] = co_await post(addresses[request], form);
  }
  // The player may have logged out or changed accounts during the five requests; the replies then
  // belong to somebody else and are dropped.
  if (!prefs().is(keys::user, account)) co_return;
  if (isRefusedSession(replies[0])) co_return endRefusedSession();

  if (replies[0].failed()) errormsg->show();
  if (prefs().isSet(keys::restoreOwed) || !hasUnsavedProgress()) apply(replies);
  isitdone = true;
}

void getuserinfo::apply(const Replies& replies) {
  const bool understood = splitData(replies[0].content());
  splitData2(replies[1].content());
  splitData3(replies[2].content());
  splitData4(replies[3].content());
  splitData5(replies[4].content());
  // After any failure the flag stays set, so the next `ersal` fetches again, even though the lists
  // that did arrive are already stored.
  if (!understood || std::ranges::any_of(replies, &Reply::failed)) return;
  prefs().erase(keys::restoreOwed);
  // Comes last because the digest is computed from the store, which must already hold all five
  // parts.
  prefs().set(keys::backupDigest, digestOfStore());
}

bool getuserinfo::splitData(std::string data) {
  info = valuesOf(data, kRowEnd);
  // A stored level starts at 1, so "0" means an account without a record: the numbers on the
  // device stay, and the reply still counts as understood.
  const bool noRecordYet = info[static_cast<int>(numberIndex(keys::heroLevel))] == "0";
  if (noRecordYet) return true;
  Record record;
  if (!record.readNumbers(info)) return false;

  storeNumbers(record);
  const int banner = record.number(keys::profileBanner), title = record.number(keys::playerTitle);
  if (pictures1.has(banner)) userProfile1->picture = pictures1[banner];
  if (nick1.has(title)) userProfile2->setText(nick1[title]);
  return true;
}

void getuserinfo::splitData2(std::string data) {
  chestopentxt = std::move(data);
  takeList(kChestList, chestopentxt, chestopen);
}

void getuserinfo::splitData3(std::string data) {
  lvlbuytxt = std::move(data);
  if (takeList(kPackList, lvlbuytxt, lvlbuy)) recountAchievements();
}

void getuserinfo::splitData4(std::string data) {
  bundletxt = std::move(data);
  takeList(kBundleList, bundletxt, bundle);
}

void getuserinfo::splitData5(std::string data) {
  seasonaltxt = std::move(data);
  takeList(kSeasonalList, seasonaltxt, seasonal);
}

}  // namespace shabgard

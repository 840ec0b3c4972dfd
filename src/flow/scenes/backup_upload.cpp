// The scene fader's other job: keeping the server's copy of the progress current while its scene lasts.

#include "flow/scenes/scene_fader.h"

#include "online/account/signed_in.h"
#include "online/backup/restore.h"
#include "online/backup/stored_record.h"
#include "platform/core/log.h"
#include "rewards/challenges/challenge_holder.h"

namespace shabgard {
namespace {

constexpr float kSecondsBetweenUploads = 2;

/// Until the account's own record is back, an upload would replace it with a blank or a foreign one.
bool restoreIsPending() {
  const auto* restore = find<getuserinfo>();
  return prefs().isSet(keys::restoreOwed) || (restore && restore->restoring());
}

}  // namespace

SceneFader::SceneFader() : url(serverAddress(protocol::kUploadPath)) {}

Routine SceneFader::ersal() {
  co_await wait(kSecondsBetweenUploads);
  while (isSignedIn()) {
    if (restoreIsPending()) {
      co_await wait(kSecondsBetweenUploads);
      continue;
    }
    const protocol::Record record = recordInStore();
    chestitemname = record.lists[protocol::kChestList];
    lvlbuyname = record.lists[protocol::kPackList];
    bundlename = record.lists[protocol::kBundleList];
    seasonalname = record.lists[protocol::kSeasonalList];
    const Form form = formOf(prefs().get(keys::user), record);

    prefs().setFlag(keys::networkError, false);
    const Reply reply = co_await post(url, form);
    if (isRefusedSession(reply)) {
      endRefusedSession();
    } else if (reply.failed()) {
      prefs().setFlag(keys::networkError);
      if (auto* holder = find<Challenge>()) holder->Show_ServerErorr();
      log("showerror");
    } else {
      prefs().set(keys::backupDigest, digestOf(form));
    }
    co_await wait(kSecondsBetweenUploads);
    log("sended");
  }
}

}  // namespace shabgard

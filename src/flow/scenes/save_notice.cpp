/*
 * Takes the pending trouble from the preferences, maps it to the name of a notice template and
 * spawns that; with no trouble the name is empty and nothing appears.
 */
#include "flow/scenes/save_notice.h"

#include "platform/scene/template.h"
#include "platform/store/preferences.h"

namespace shabgard {
namespace {

const char* noticeOf(SaveTrouble trouble) {
  switch (trouble) {
    case SaveTrouble::SetAside: return "flow/save/set-aside";
    case SaveTrouble::NotSaved: return "flow/save/not-saved";
    case SaveTrouble::DiskFull: return "flow/save/disk-full";
    case SaveTrouble::AlreadyOpen: return "flow/save/already-open";
    case SaveTrouble::None: break;
  }
  return "";
}

}  // namespace

void showSaveNotice() {
  if (const char* notice = noticeOf(prefs().takeTrouble()); *notice) Template::named(notice).spawn();
}

}  // namespace shabgard

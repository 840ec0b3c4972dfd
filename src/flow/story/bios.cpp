#include "flow/story/bios.h"

#include "keys/flow.h"
#include "platform/content/sentences.h"
#include "platform/content/table.h"
#include "platform/store/preferences.h"
#include "platform/ui/text.h"

namespace shabgard {
namespace {

struct Bio {
  std::string title;
  std::string who;  ///< The member of the cast who stands for it.
  int level = 0;    ///< The level that opens it; 0 for the crew.
  std::string body;
  EXPOSE(title, who, level, body)
};

const List<Bio>& bios() {
  static const List<Bio> rows = table<Bio>("story/bios");
  return rows;
}

}  // namespace

void biomanager::start() {
  int entry = 0;
  for (const Bio& bio : bios()) {
    if (bio.level == 0) continue;
    const bool open = prefs().isSet(keys::levelUnlocked(bio.level));
    ch[entry]->setActive(open);
    chtxt[entry++]->setText(open ? bio.title : sentence("flow/texts", "unknownBio"));
  }
}

void biomanager::BIOSHOWER(int number) {
  if (!bios().has(number)) return;
  sarbio->setText(bios()[number].title);
  matnbio->setText(bios()[number].body);
}

}  // namespace shabgard

/*
 * Fills one leaderboard from two independent requests, one for the ranking and one for the
 * player's own place. The ranking is cut into rows, each is parsed and checked against the loaded
 * pictures, and only then is a copy of the template built and its head drawn. The board's number
 * selects both the server paths and the entry of `kStyles`, so these tables must keep the same
 * order.
 */
#include "online/boards/leaderboard.h"

#include "keys/online.h"
#include "online/backup/restore.h"
#include "online/boards/board_row.h"
#include "online/boards/head_preview.h"
#include "online/errands.h"
#include "online/protocol/plain_text.h"
#include "online/protocol/record_format.h"
#include "platform/clock/random.h"
#include "platform/render/sprite.h"
#include "platform/store/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace shabgard {

using namespace protocol;

namespace {

struct BoardStyle {
  const char* scoreText;  ///< The row's child that shows the score.
  // The bound given to `randomInt` when a helmet's material is picked from `helmetmaterial`.
  int helmetMaterials;
  bool hairRule;
};
constexpr BoardStyle kStyles[] = {
    {"KILL", 6, true}, {"level", 6, true}, {"chal", 6, true}, {"chal", 7, true}, {"chal", 7, false},
};

constexpr std::array kCupColors = {Color::hex(0xffed00), Color::hex(0xb0b0b0), Color::hex(0xb76444)};

template <class T>
Ref<T> partOf(const Ref<Object>& row, std::string_view name) {
  return Ref<Object>(row->descendant(name))->get<T>();
}

}  // namespace

LeaderboardTab::LeaderboardTab(int board)
    : url(serverAddress(kBoardPaths[board].rows)),
      personalurl(serverAddress(kBoardPaths[board].ownRank)),
      board_(board) {}

void LeaderboardTab::start() {
  loader->show();
  // Found before the rows are asked for; without it `canShow` refuses every row.
  getinfo = find<getuserinfo>();
  getdata();
  getpersonaldata();
}

void LeaderboardTab::getdata() {
  Errands::ask(*this, url, {}, [this](const Reply& reply) { splitPersonalData(reply.content()); });
}

void LeaderboardTab::getpersonaldata() {
  const Form form = {{kNameField, prefs().get(keys::user)}};
  Errands::ask(*this, personalurl, form, [this](const Reply& reply) {
    // The loader goes away with this reply, whether or not the ranking has come.
    loader->hide();
    split(reply.content());
  });
}

void LeaderboardTab::split(std::string text) {
  ranktxt->setText(shownPart(valuesOf(text, kFieldSeparator)[0]));
}

void LeaderboardTab::splitPersonalData(std::string data) {
  PersonalInfo = valuesOf(data, kRowEnd);
  // The piece after the last `;` is no row. `position` also counts rows that are refused, so if
  // the second of three is left out, the others are still ranked 1 and 3.
  for (int position = 0; position < PersonalInfo.count() - 1; ++position) {
    const std::optional<BoardRow> row = BoardRow::parse(PersonalInfo[position], kStyles[board_].hairRule);
    if (row && canShow(*row)) addRow(*row, position);
  }
}

bool LeaderboardTab::canShow(const BoardRow& row) const {
  // Row indices come from the server and may lie outside the lists, so each is tested before
  // `addRow` uses it. Checking first also means that no half-filled copy appears.
  return getinfo && getinfo->nick1.has(row.title) && getinfo->pictures1.has(row.banner) &&
         canDrawHead(row, *getinfo);
}

void LeaderboardTab::addRow(const BoardRow& row, int position) {
  const BoardStyle& style = kStyles[board_];
  const Ref<Object> copy = itemObj.spawnIn(parent);
  partOf<Text>(copy, "Name")->setText(row.name);
  partOf<Text>(copy, "Rank")->setText(position + 1);
  partOf<Text>(copy, style.scoreText)->setText(row.score);
  partOf<Text>(copy, "NICKNAME")->setText(getinfo->nick1[row.title]);
  partOf<Image>(copy, "BANNER")->picture = getinfo->pictures1[row.banner];
  partOf<Text>(copy->descendant("PRESTIGE"), "count")->setText(row.prestige);

  bundletxt = row.lookList;
  // Without a helmet an empty material will do, as `drawHead` doesn't use it then.
  const Material finish = row.wearsHelmet ? helmetmaterial[randomInt(0, style.helmetMaterials)] : Material();
  if (const auto head = partOf<Sprite>(copy->descendant("HEAD_BASE"), "Head")) {
    drawHead(head->object(), row, *getinfo, finish);
  }

  const Ref<Image> cup = partOf<Image>(copy, "cup");
  // The first three places show a coloured cup, and the rank written above is cleared again.
  // Position 3 keeps its "4" and hides the cup.
  if (position < std::ssize(kCupColors)) {
    cup->picture = cuppicture[position];
    cup->color = kCupColors[position];
    partOf<Text>(copy, "Rank")->setText("");
    partOf<Text>(copy, "INFO2")->setText("");
  } else if (cup) {
    cup->object().hide();
  }
}

}  // namespace shabgard

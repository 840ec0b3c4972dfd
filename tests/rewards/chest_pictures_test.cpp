#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "appearance/look/color_button.h"
#include "armoury/loadout/loadout_screen.h"
#include "armoury/loadout/weapon_kinds.h"
#include "keys/armoury.h"
#include "platform/content/files.h"
#include "platform/content/table.h"
#include "platform/render/sprite.h"
#include "platform/scene/lookup.h"
#include "platform/store/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "rewards/chests/chest_rewards.h"
#include "rewards/chests/chest_shop.h"
#include "rewards/unlocks/unlock_hint.h"
#include "rewards/unlocks/unlock_table.h"
#include "support/game_test.h"

namespace shabgard {
namespace {

/// What a card shows of its entry: a picture, and over it a second one (the irises of a pair of eyes).
struct Shown {
  Picture picture, second;
};

/// The picture of the card that holds `object`, found outward from it.
std::optional<Shown> cardPicture(const Object* object) {
  for (; object; object = object->parent()) {
    for (const char* path : {"Shade", "Dim", "Picture", "Card/Picture"}) {
      if (const Object* found = object->child(path); found && found->get<Image>()) {
        return Shown{found->get<Image>()->picture, {}};
      }
    }
    if (const Object* part = object->child("Try/Stage/Head/Part")) {
      const Object* over = object->child("Try/Stage/Head/Over");
      return Shown{part->get<Sprite>()->picture, over ? over->get<Sprite>()->picture : Picture{}};
    }
  }
  return std::nullopt;
}

std::string entryName(const UnlockEntry& entry) { return entry.list + std::to_string(entry.index); }

/// The menu with every screen in it, as the player finds them.
class ChestPictures : public GameTest {
 protected:
  ChestPictures() {
    play("scene menu\nwait 1");
    screens = findByName("Screens");
    for (const UnlockHint* hint : screens->allInChildren<UnlockHint>(Search::All)) {
      if (auto shown = cardPicture(&hint->object())) cards[{hint->unlocks, entryName(hint->entry)}] = *shown;
    }
    shop = screens->descendant("ChestsScreen")->get<CHEST_MNG>();
    loadout = screens->descendant("LoadoutScreen")->get<Weapon_Custom>();
  }

  /// The model of the gun that `picture` shows on its loadout page, if choosing it there at some rarity
  /// lifts the cover of colour button `button` of its kind.
  std::optional<int> gunUncovering(const Picture& picture, WeaponKind kind, int button) const {
    const Object* cover = colourButton(kind, button).parent()->child("Cover");
    const char* page = kind == WeaponKind::MainGun  ? "RiflePage"
                       : kind == WeaponKind::Pistol ? "PistolPage"
                                                    : "SwordPage";
    for (const auto& row : loadout->object().descendant(page)->children()) {
      const Object* first = row->descendant("Slot0");
      if (!first || cardPicture(first->child("Locked"))->picture.name() != picture.name()) continue;
      for (int rarity = 0; rarity < 5; ++rarity) {
        const Object* slot = row->descendant("Slot" + std::to_string(rarity));
        const Object* card = slot->child("Card") ? slot->child("Card") : slot->child("Entry");
        card->get<Button>()->activate();  // The model, then the rarity.
        if (!cover->activeSelf()) return prefs().get(keys::weaponModel(kind));
      }
    }
    return std::nullopt;
  }

  const Object& colourButton(WeaponKind kind, int button) const {
    const auto& buttons = kind == WeaponKind::MainGun  ? loadout->RIFLECL_OPEN
                          : kind == WeaponKind::Pistol ? loadout->PISTOLCL_OPEN
                                                       : loadout->SWORDCL_OPEN;
    return buttons[button]->object();
  }

  const Object* screens = nullptr;
  CHEST_MNG* shop = nullptr;
  Weapon_Custom* loadout = nullptr;
  std::map<std::pair<std::string, std::string>, Shown> cards;
};

// The stones that chests hold; the stone screen opens them by these flags.
const std::map<std::string, int> kStones = {
    {"chest8_item23", 14},  {"chest8_item24", 15},  {"chest10_item23", 16},
    {"chest10_item24", 17}, {"chest11_item49", 18}, {"chest12_item48", 19},
    {"chest12_item49", 20}, {"chest13_item48", 21}, {"chest13_item49", 22}};

/// Whether a colour id is one of the finishes after the models' blocks, which the buttons of any gun store.
bool spareFinish(WeaponKind kind, int colour) {
  const char* table = kind == WeaponKind::MainGun  ? "tables/appearance/main_gun_colors.yaml"
                      : kind == WeaponKind::Pistol ? "tables/appearance/pistol_colors.yaml"
                                                   : "tables/appearance/sword_colors.yaml";
  const Node::Items& rows = loadContent(table).items();
  return colour >= 0 && colour < static_cast<int>(rows.size()) && rows[colour]["model"].text() == "design";
}

TEST_F(ChestPictures, EveryChestRewardShowsThePictureOfWhatItOpens) {
  const std::pair<const char*, List<Picture> CHEST_MNG::*> lists[] = {
      {"wep", &CHEST_MNG::rewimg_wep},       {"cloth", &CHEST_MNG::rewimg_cloth},
      {"glove", &CHEST_MNG::rewimg_glove},   {"helmet", &CHEST_MNG::rewimg_helmet},
      {"boot", &CHEST_MNG::rewimg_boot},     {"pant", &CHEST_MNG::rewimg_pant},
      {"cape", &CHEST_MNG::rewimg_cape},     {"banner", &CHEST_MNG::rewimg_banner},
      {"hair", &CHEST_MNG::rewimg_hair},     {"rish", &CHEST_MNG::rewimg_rish},
      {"eye", &CHEST_MNG::rewimg_eye},       {"gosh", &CHEST_MNG::rewimg_gosh},
      {"damagh", &CHEST_MNG::rewimg_damagh}, {"abro", &CHEST_MNG::rewimg_abro}};
  const char* unlockTables[] = {"armoury/unlocks", "appearance/unlocks/armor", "appearance/unlocks/face",
                                "appearance/unlocks/banners"};
  int checked = 0;
  for (const ChestReward& reward : table<ChestReward>("rewards/chests")) {
    if (!reward.pictured()) continue;
    const std::string flag = reward.family + "_item" + std::to_string(reward.slot);
    SCOPED_TRACE(flag);
    const auto list = std::ranges::find(lists, std::string_view(reward.list),
                                        [](const auto& l) { return std::string_view(l.first); });
    ASSERT_NE(list, std::end(lists));
    const List<Picture>& pictures = shop->*list->second;
    const Picture picture = pictures[reward.picture];
    const Picture second = reward.second >= 0 ? pictures[reward.second] : Picture{};
    ASSERT_TRUE(picture);

    if (const auto stone = kStones.find(flag); stone != kStones.end()) {
      const Object* card = screens->descendant("Stone" + std::to_string(stone->second));
      EXPECT_EQ(picture.name(), cardPicture(card->child("Picture"))->picture.name());
      ++checked;
      continue;
    }
    int opened = 0;
    for (const char* unlocks : unlockTables) {
      for (const UnlockRow& row : unlockTable(unlocks)) {
        if (row.keys.size() != 1 || row.keys[0].name() != flag) continue;
        for (const UnlockEntry& entry : row.shown) {
          SCOPED_TRACE(entryName(entry));
          ++opened;
          // A design opens colour buttons, which show colours rather than the weapon: they are those of the
          // gun in its picture.
          if (entry.list.size() == 2 && entry.list[1] == 'c') {
            const auto kind = static_cast<WeaponKind>(entry.list[0]);
            const std::optional<int> gun = gunUncovering(picture, kind, entry.index);
            ASSERT_TRUE(gun);
            // The colour that it stores is one of that gun's own block, or a finish that no block has.
            const int colour = colourButton(kind, entry.index).get<color_custom>()->HELMET_COLOR;
            if (spareFinish(kind, colour)) continue;
            EXPECT_GE(colour, loadoutModel(kind, *gun)->firstColour);
            if (const LoadoutModel* next = loadoutModel(kind, *gun + 1)) {
              EXPECT_LT(colour, next->firstColour);
            }
            continue;
          }
          const auto card = cards.find({unlocks, entryName(entry)});
          ASSERT_NE(card, cards.end());
          EXPECT_EQ(picture.name(), card->second.picture.name());
          EXPECT_EQ(second.name(), card->second.second.name());
        }
      }
    }
    EXPECT_GT(opened, 0);
    ++checked;
  }
  EXPECT_EQ(checked, 436);
}

}  // namespace
}  // namespace shabgard

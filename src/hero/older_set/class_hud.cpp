/*
 * Builds the weapon part of the HUD from flags in the preferences, then keeps count of limited
 * ammunition. At the start, tables are searched for the first equipped class, which decides the
 * pictures and the buttons that are spawned. An ammocount works out its uses once from its kind
 * and the owned skills; OnSELECT lowers the number, and update writes it out and ends the button
 * when it is spent. Later changes to the flags do not reach what start has already set up.
 */
#include "hero/older_set/class_hud.h"

#include "hero/controls/button_cooldown.h"
#include "keys/armoury.h"
#include "keys/hero.h"
#include "platform/store/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace shabgard {
namespace {

using keys::classEquipped, keys::classSkill, keys::specialSwordEquipped;

constexpr Vec2 kButtonPlace{363.2f, -214.1f}, kSpecialPlace{529, -214.1f};
constexpr Vec2 kNoticePlace{360, -810};  ///< Just above the weapon slots, clear of the level's signs.

// In each table of classes, the first that is equipped counts.
struct Icon {
  FlagKey equipped;
  int picture;
};
// Special swords share picture 4, except that 4 borrows the knife's picture and 5 the big
// weapon's. The pictures index icon_SPRITE, so the list needs at least five entries.
constexpr Icon kMeleeIcons[] = {
    {classEquipped("sword"), 0},  {classEquipped("axe"), 1},    {classEquipped("knife"), 2},
    {classEquipped("big"), 3},    {specialSwordEquipped(0), 4}, {specialSwordEquipped(1), 4},
    {specialSwordEquipped(2), 4}, {specialSwordEquipped(3), 4}, {specialSwordEquipped(4), 2},
    {specialSwordEquipped(5), 3}, {specialSwordEquipped(6), 4}, {specialSwordEquipped(7), 4}};

constexpr int kGunIcon = 2;
constexpr Icon kSecondaryIcons[] = {{classEquipped("bow"), 0},          {classEquipped("mw"), 1},
                                    {classEquipped("shoty"), kGunIcon}, {classEquipped("dmp"), kGunIcon},
                                    {classEquipped("pis"), kGunIcon},   {classEquipped("sham"), kGunIcon}};

// `button` is an index into GUNSUI and `special` one into GUNSPECIAL. The second is read after the
// skill's flag has been found set, so a row that names a skill must also give a valid index.
struct ClassButtons {
  FlagKey equipped;
  int button;
  FlagKey skill{};
  int special = -1;
};
constexpr ClassButtons kClassButtons[] = {{classEquipped("mw"), 0, classSkill("mw", 5), 0},
                                          {classEquipped("shoty"), 1, classSkill("fr", 5), 1},
                                          {classEquipped("bow"), 2, classSkill("bow", 5), 2},
                                          {classEquipped("dmp"), 3, classSkill("dmp", 2), 3},
                                          {classEquipped("pis"), 4},
                                          {classEquipped("sham"), 5, classSkill("dmp", 7), 4}};

// Works for any table whose rows have an `equipped` flag. The result points into the table itself,
// so it stays valid; it is null when no row is equipped, which callers must check.
template <class Row, std::size_t kCount>
const Row* firstEquipped(const Row (&rows)[kCount]) {
  for (const Row& row : rows) {
    if (prefs().isSet(row.equipped)) return &row;
  }
  return nullptr;
}

// The starting count is `uses` plus `usesPerSkill` for each skill that is set. With both of its
// skills, "p" starts at 3 + 1 + 1 = 5.
struct Supply {
  std::string_view kind;
  int uses;
  int usesPerSkill;
  FlagKey skills[2];
};
constexpr Supply kSupplies[] = {{"bowxp", 2, 2, {classSkill("bow", 8), {}}},
                                {"mwxp", 2, 2, {classSkill("mw", 8), {}}},
                                {"shotyxp", 2, 2, {classSkill("fr", 14), {}}},
                                {"shamx", 3, 2, {classSkill("dmp", 10), {}}},
                                {"dmpxp", 2, 2, {classSkill("dmp", 5), {}}},
                                {"f", 2, 1, {classSkill("fr", 6), classSkill("fr", 12)}},
                                {"p", 3, 1, {classSkill("fr", 4), classSkill("fr", 10)}},
                                {"h", 1, 1, {classSkill("fr", 17), classSkill("fr", 19)}}};

void place(const Template& element, const Ref<Object>& group, Vec2 at) {
  element.spawnIn(group)->setLocalPose(at, 0, {1, 1});
}

}  // namespace

void WEAPONSHOW_CANVAS::start() {
  if (const Icon* icon = firstEquipped(kMeleeIcons)) SWORD->picture = icon_SPRITE[icon->picture];
  if (const Icon* icon = firstEquipped(kSecondaryIcons)) {
    BOW->picture = icon_SPRITE2[icon->picture];
    // The gun picture alone needs its own offset and double scale; the other pictures keep the
    // pose that the object already has.
    if (icon->picture == kGunIcon) BOW->object().setLocalPose({-1, 0}, 0, {2, 2});
  }
}

void guntypeshow::start() {
  const ClassButtons* buttons = firstEquipped(kClassButtons);
  if (!buttons) return;
  if (prefs().isSet(buttons->skill)) place(GUNSPECIAL[buttons->special], ALLGUN, kSpecialPlace);
  place(GUNSUI[buttons->button], ALLGUN, kButtonPlace);
}

void ammocount::start() {
  // Must come before the search, which goes by `b`. The new kind also decides in update whether
  // FRAGCOUNT is written.
  if (c == "frag") b = prefs().get(keys::grenadeKind);
  for (const Supply& supply : kSupplies) {
    // A kind that no row names leaves `a` at the value it was given from outside.
    if (supply.kind != b) continue;
    a = supply.uses;
    for (const FlagKey& skill : supply.skills) {
      if (prefs().isSet(skill)) a += supply.usesPerSkill;
    }
  }
}

void ammocount::update() {
  AMMOCOUNT->setText(a);
  if (b == "f" || b == "p" || b == "h") FRAGCOUNT->setText(a);
  const bool spent = a <= (d == "frag" ? 0 : 1);
  // The test is repeated at each update, so deadend is called again for as long as the count stays
  // this low.
  if (auto* cooldown = object().get<buttondisabler>(); cooldown && spent) cooldown->deadend();
}

void ammoout::AMMO_OUT() {
  // The increment below closes this gate, so further calls add no second notice.
  if (a != 0) return;
  place(ammo, ALLGUN, kNoticePlace);
  prefs().setFlag(keys::ammoNoticeShown);
  ++a;
}

}  // namespace shabgard

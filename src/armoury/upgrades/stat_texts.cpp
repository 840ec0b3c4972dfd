/*
 * Turns a weapon's stat at one grade into the text the upgrade panel shows. Both public functions
 * follow the same path: find the weapon, refuse a grade that is not sold, look for a fixed text
 * among the odd cells, and only then read the slot's ladder and format its value. An empty result
 * means there is nothing to write, and the caller has to handle it.
 */
#include "armoury/upgrades/stat_texts.h"

#include <cmath>
#include <cstdio>

#include "armoury/weapon_stats.h"
#include "platform/core/strings.h"

namespace shabgard {
namespace {

/// How the numbers of a slot are written.
enum class Form {
  Whole,     ///< Damage and rounds: "11", or "9.25" where a value has a fraction.
  Hundreds,  ///< Seconds and recoil: "0.85", "0.90", and a whole number as "1".
  Tenths,    ///< As hundreds, but "0.4" and "3.1" where the last digit is a zero.
};

// Two decimals are always printed first and then trimmed: 0.9 gives "0.90" as Hundreds and "0.9"
// as Tenths.
std::string write(float value, Form form) {
  if (form == Form::Whole) return toText(value);
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.2f", value);
  std::string text = digits;
  // Tested before the Tenths rule, so that 1 comes out as "1" in both forms and not as "1.0".
  if (text.ends_with(".00")) return text.substr(0, text.size() - 3);
  if (form == Form::Tenths && text.ends_with('0')) text.pop_back();
  return text;
}

constexpr std::string_view kNumberSlot = "{n}";

/// A cell that the panel writes otherwise than its ladder gives.
struct OddCell {
  // All five keys must match for the text to apply. Main gun 0, for instance, has its recoil at
  // rarity 0, level 0 written as "1.1", a shape that Hundreds never produces, since it keeps both
  // decimals.
  WeaponKind kind;
  int model, slot, rarity, level;
  const char* text;
};

// clang-format off
constexpr OddCell kOddCells[] = {
    {WeaponKind::MainGun, 0, kRecoilSlot, 0, 0, "1.1"},
    {WeaponKind::MainGun, 2, kReloadSlot, 3, 0, "2.85"},
    {WeaponKind::MainGun, 2, kReloadSlot, 3, 1, "2.80"},
    {WeaponKind::MainGun, 2, kReloadSlot, 3, 2, "2.75"},
    {WeaponKind::MainGun, 2, kReloadSlot, 4, 0, "2.75"},
    {WeaponKind::MainGun, 2, kReloadSlot, 4, 1, "2.70"},
    {WeaponKind::MainGun, 2, kReloadSlot, 4, 2, "2.65"},
    {WeaponKind::MainGun, 3, kDamageSlot, 2, 2, "53"},
    {WeaponKind::Sword, 0, kHeavySlot, 3, 2, "47"},
    {WeaponKind::Sword, 6, kHeavySlot, 3, 2, "42"},
    {WeaponKind::Sword, 3, kReachSlot, 4, 2, "2.95"},
};

// clang-format on

const char* oddCell(WeaponKind kind, int model, int slot, Grade grade) {
  for (const OddCell& cell : kOddCells) {
    if (cell.kind == kind && cell.model == model && cell.slot == slot && cell.rarity == grade.rarity &&
        cell.level == grade.level) {
      // Points to a string literal, so it stays valid after the call.
      return cell.text;
    }
  }
  return nullptr;
}

// Passes on a ladder's missing value as an empty result, so no number is made up for it.
std::optional<std::string> writeAt(const Ladder& ladder, Grade grade, Form form) {
  const auto value = ladder.at(grade);
  if (!value) return std::nullopt;
  return write(*value, form);
}

}  // namespace

std::optional<std::string> gunStatText(WeaponKind kind, int model, int slot, Grade grade) {
  // Any kind but Pistol is looked up among the main guns, so swords must go to swordStatText
  // instead.
  const GunStats* gun = kind == WeaponKind::Pistol ? pistolStats(model) : mainGunStats(model);
  if (!gun || !grade.sold()) return std::nullopt;
  // Comes before the ladders, since an odd cell overrides whatever they hold.
  if (const char* odd = oddCell(kind, model, slot, grade)) return odd;
  const bool pistol = kind == WeaponKind::Pistol;
  switch (slot) {
    case kDamageSlot: return writeAt(gun->damage, grade, Form::Whole);
    case kReloadSlot: return writeAt(gun->reload, grade, Form::Hundreds);
    case kReserveSlot: return writeAt(gun->reserve, grade, Form::Whole);
    case kRecoilSlot:
      return writeAt(gun->recoil, grade, pistol && model == kTwinPistols ? Form::Tenths : Form::Hundreds);
    // A pistol's top upgrade is a count of rounds, while a main gun's is an interval in seconds,
    // hence the two forms.
    case kTopSlot: return writeAt(gun->topUpgrade, grade, pistol ? Form::Whole : Form::Hundreds);
    default: return std::nullopt;
  }
}

std::optional<std::string> swordStatText(int model, int slot, Grade grade) {
  const SwordStats* sword = swordStats(model);
  if (!sword || !grade.sold()) return std::nullopt;
  if (const char* odd = oddCell(WeaponKind::Sword, model, slot, grade)) return odd;
  switch (slot) {
    case kLightSlot: return writeAt(sword->light, grade, Form::Whole);
    case kHeavySlot: return writeAt(sword->heavy, grade, Form::Whole);
    case kReachSlot:
      return writeAt(sword->reach, grade, model == kBreakerSword ? Form::Tenths : Form::Hundreds);
    case kPerkSlot: {
      const auto power = sword->perk.at(grade);
      if (!power) return std::nullopt;
      // Rounds to the nearest whole number, with halves away from zero: 2.5 is written as 3.
      const std::string number = toText(static_cast<int>(std::lround(*power)));
      // A copy, because the sword's row is shared and the sentence must keep its slot for the next
      // call.
      std::string text = sword->perkText;
      // Relies on the check made when the swords are loaded, that the sentence holds exactly one
      // slot. Without one, find would return npos and replace would throw.
      return text.replace(text.find(kNumberSlot), kNumberSlot.size(), number);
    }
    default: return std::nullopt;
  }
}

}  // namespace shabgard

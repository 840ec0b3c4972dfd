#pragma once

#include <array>
#include <initializer_list>
#include <optional>

namespace shabgard {

class Node;

inline constexpr int kRarities = 5;
inline constexpr int kTopRarity = kRarities - 1;

/// The highest upgrade level that the armoury sells for a weapon of this rarity.
constexpr int topLevel(int rarity) { return rarity < 2 ? 1 : 2; }

/// How far one stat of a weapon has come: the weapon's rarity and the level bought for that stat.
struct Grade {
  int rarity = 0;
  int level = 0;

  constexpr bool knownRarity() const { return rarity >= 0 && rarity < kRarities; }
  /// False for a pair that the armoury never sells, which only a damaged or foreign save holds.
  constexpr bool sold() const { return knownRarity() && level >= 0 && level <= topLevel(rarity); }
};

/// The value of one weapon stat at every grade. A rarity and a level are each worth one rung, so most
/// ladders are a first value and a step; the few that are not list their rungs or replace a rarity's row.
class Ladder {
 private:
  // Ahead of its callers: clang evaluates a constant only with what it has read so far.
  constexpr void fill(auto valueOfRung) {
    for (int rarity = 0; rarity < kRarities; ++rarity) {
      for (int level = 0; level <= topLevel(rarity); ++level) {
        values_[rarity][level] = static_cast<float>(valueOfRung(rarity + level));
      }
    }
  }

 public:
  /// No value at any grade: the weapon lacks this stat.
  constexpr Ladder() = default;

  constexpr Ladder(double first, double step) {
    fill([&](int rung) { return first + step * rung; });
  }

  /// A ladder of uneven steps.
  static constexpr Ladder ofRungs(const std::array<double, 7>& rungs) {
    Ladder ladder;
    ladder.fill([&](int rung) { return rungs[rung]; });
    return ladder;
  }

  /// A stat that can be upgraded only on a weapon of the top rarity.
  static constexpr Ladder topRarityOnly(std::initializer_list<double> levels) {
    return Ladder().except(kTopRarity, levels);
  }

  /// This ladder with other values for the levels of one rarity.
  constexpr Ladder except(int rarity, std::initializer_list<double> levels) const {
    Ladder ladder = *this;
    int level = 0;
    for (double value : levels) ladder.values_[rarity][level++] = static_cast<float>(value);
    return ladder;
  }

  /// From content: `[first, step]`, or a map of `first` and `step` or of the seven `rungs`, with `rarity0` to
  /// `rarity4` giving a rarity's levels values of their own.
  static Ladder fromContent(const Node& node);

  constexpr std::optional<float> at(Grade grade) const {
    if (!grade.sold() || values_[grade.rarity][grade.level] == kNoValue) return std::nullopt;
    return values_[grade.rarity][grade.level];
  }

  /// Writes the value at `grade` into `stat`, which stays as it is where the ladder has none.
  template <typename Number>
  constexpr void readInto(Number& stat, Grade grade) const {
    if (const auto value = at(grade)) stat = static_cast<Number>(*value);
  }

 private:
  static constexpr float kNoValue = 0;  // No stat is ever zero.

  float values_[kRarities][topLevel(kTopRarity) + 1] = {};
};

}  // namespace shabgard

/*
 * Holds the fixed tables of models behind the loadout screen, built at compile time and found by
 * kind and then by model number. A row's place in its table is the model number that the store
 * keeps, so moving a row changes what a stored choice means.
 */
#include "armoury/loadout/weapon_kinds.h"

namespace shabgard {
namespace {

// Each list of numbers becomes an array with static storage, so the spans in the tables stay
// valid. An array cannot be empty, hence kNone for a model without further covers.
template <int... Covers>
constexpr int kCovers[] = {Covers...};
constexpr std::span<const int> kNone;

constexpr LoadoutModel model(float weight, int firstColour, int firstRarityCover,
                             std::span<const int> others = kNone, std::span<const int> mainGun = kNone) {
  LoadoutModel model{weight, firstColour, {}, others, mainGun};
  // The covers of the five rarities are consecutive: a first cover of 5 gives 5, 6, 7, 8 and 9.
  for (int rarity = 0; rarity < kRarities; ++rarity) model.rarityCovers[rarity] = firstRarityCover + rarity;
  return model;
}

// clang-format off
constexpr LoadoutModel kMainGuns[] = {
    model(3.5, 0, 0, kCovers<52, 58, 72>),
    model(3, 7, 5, kCovers<46, 68>),
    model(4.5, 14, 10, kCovers<36, 54, 62>),
    model(5, 21, 15, kCovers<38, 56, 59, 70>),
    model(4, 28, 20, kCovers<35, 37, 53, 60, 61, 69, 73>),
    model(3.5, 35, 25, kCovers<45, 57, 66, 74>),
    model(3, 42, 30),
    model(4, 53, 39, kCovers<44, 64, 67, 71>),
    model(5, 63, 47, kCovers<55, 65>),
};
constexpr LoadoutModel kPistols[] = {
    model(1, 0, 0),
    model(1.5, 7, 5, kCovers<44>, kCovers<75>),
    model(2.5, 14, 10, kCovers<43, 46, 50>),
    model(3, 21, 15, kCovers<42, 45, 47>),
    model(2, 28, 20, kCovers<41>),
    model(2, 35, 25, kCovers<40, 48, 49>),
    model(0.5, 42, 30),
    model(3, 49, 35),
};
constexpr LoadoutModel kSwords[] = {
    model(3, 0, 0),
    model(2, 7, 5, kCovers<47>),
    model(4, 14, 10),
    model(1.5, 21, 15, kCovers<50>),
    model(5, 28, 20),
    model(3.5, 35, 25),
    model(2.5, 42, 30, kCovers<40, 51>, kCovers<76>),
    model(3, 49, 35, kCovers<41, 48>),
    model(6, 58, 42, kCovers<49, 52>),
};
// clang-format on

constexpr LoadoutKind kKinds[] = {
    {WeaponKind::MainGun, kMainGuns},
    {WeaponKind::Pistol, kPistols},
    {WeaponKind::Sword, kSwords},
};

}  // namespace

const LoadoutKind& loadoutKind(WeaponKind kind) {
  // Picks by position, so kKinds must keep the order main gun, pistol, sword.
  return kind == WeaponKind::MainGun ? kKinds[0] : kind == WeaponKind::Pistol ? kKinds[1] : kKinds[2];
}

const LoadoutModel* loadoutModel(WeaponKind kind, int model) {
  const auto models = loadoutKind(kind).models;
  return model >= 0 && model < static_cast<int>(models.size()) ? &models[model] : nullptr;
}

}  // namespace shabgard

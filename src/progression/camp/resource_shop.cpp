#include "progression/camp/resource_shop.h"

#include "keys/progression.h"
#include "keys/rewards.h"
#include "platform/store/preferences.h"

namespace shabgard {
namespace {

/// A pack of one material and its price. Stone is dearer than wood and cloth.
struct Pack {
  IntKey material;
  int price, amount;
};

constexpr Pack kPacks[] = {
    {keys::stone, 60, 25}, {keys::stone, 100, 50}, {keys::stone, 190, 100}, {keys::stone, 415, 250},
    {keys::cloth, 40, 50}, {keys::cloth, 60, 100}, {keys::cloth, 125, 250}, {keys::cloth, 230, 500},
    {keys::wood, 40, 50},  {keys::wood, 60, 100},  {keys::wood, 125, 250},  {keys::wood, 230, 500},
};

}  // namespace

void RESOURCESHOP::update() { coin = prefs().get(keys::campCoins); }

void RESOURCESHOP::buy(int pack) {
  const Pack& chosen = kPacks[pack];
  if (!purchase(keys::campCoins, chosen.price)) return;
  prefs().add(keys::resourcePacksBought);
  prefs().add(chosen.material, chosen.amount);
}

}  // namespace shabgard

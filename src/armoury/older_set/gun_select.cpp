#include "armoury/older_set/gun_select.h"

#include "keys/armoury.h"
#include "platform/store/preferences.h"
#include "rewards/shop/selection_labels.h"

namespace shabgard {
namespace {

/// One button of the choice: the gun's id, its class and the place of its label.
struct OlderGun {
  int id;
  const char* gunClass;
  int label;
};

// By button, in the order of the operations.
constexpr OlderGun kGuns[] = {
    {0, "PIS", 3},           // Pistol1
    {2, "PIS", 4},           // Pistol2
    {1, "PIS", 5},           // Pistol3
    {3, "PIS", 6},           // Pistol4
    {6, "PISSHOTY", 7},      // Pistol5
    {5, "PISSHOTY", 8},      // Pistol6
    {4, "PISSHOTY", 9},      // Pistol7
    {7, "PISSHOTY", 10},     // Pistol8
    {8, "PISSHOTY", 11},     // PistolB1
    {9, "RIFLE", 26},        // RIFLEB2
    {32, "DOMPAR", 28},      // RIFLEB3
    {33, "RIFLESHOTY", 27},  // RIFLEB4
    {34, "DOMPAR", 29},      // RIFLEB5
    {11, "RIFLE", 12},       // Rifle2
    {12, "RIFLE", 13},       // Rifle3
    {13, "RIFLE", 14},       // Rifle4
    {14, "RIFLE", 15},       // Rifle5
    {15, "RIFLE", 16},       // Rifle6
    {16, "RIFLE", 17},       // Rifle7
    {17, "RIFLE", 18},       // Rifle8
    {18, "RIFLESHOTY", 19},  // Rifle9
    {19, "RIFLESHOTY", 20},  // Rifle10
    {20, "RIFLESHOTY", 21},  // Rifle11
    {21, "RIFLESHOTY", 22},  // Rifle12
    {22, "RIFLE", 23},       // Rifle13
    {23, "RIFLESHOTY", 24},  // Rifle14
    {24, "RIFLESHOTY", 25},  // Rifle15
    {25, "DOUBLEPIS", 30},   // DoublePis1
    {26, "DOUBLEPIS", 31},   // DoublePis2
    {27, "DOUBLEPIS", 32},   // DoublePis3
    {28, "DOUBLEPIS", 33},   // DoublePis4
    {29, "DOUBLEPIS", 34},   // DoublePis5
    {30, "DOUBLEPIS", 35},   // DoublePis6
    {31, "DOUBLEPIS", 36},   // DoublePis7
    {35, "DOMPAR", 37},      // DOMPAR1
    {36, "DOMPAR", 38},      // DOMPAR2
    {37, "DOMPAR", 39},      // DOMPAR3
    {38, "DOMPAR", 40},      // DOMPAR4
    {39, "DOMPAR", 41},      // DOMPAR5
    {40, "DOMPAR", 42},      // DOMPAR6
    {41, "PIS", 0},          // REWARDGUN1
    {42, "RIFLESHOTY", 1},   // REWARDGUN2
    {43, "PISSHOTY", 2},     // REWARDGUN3
};

}  // namespace

List<Ref<Text>> gunsmithbuy::labels() const {
  return {rewgun1,       rewgun2,       rewgun3,    pistol1,    pistol2,       pistol3,      pistol4,
          pistol5,       pistol6,       pistol7,    pistol8,    pistolbundle1, rifle2,       rifle3,
          rifle4,        rifle5,        rifle6,     rifle7,     rifle8,        rifle9,       rifle10,
          rifle11,       rifle12,       rifle13,    rifle14,    rifle15,       riflebundle2, riflebundle3,
          domparbundle1, domparbundle2, doublepis1, doublepis2, doublepis3,    doublepis4,   doublepis5,
          doublepis6,    doublepis7,    dompar1,    dompar2,    dompar3,       dompar4,      dompar5,
          dompar6};
}

void gunsmithbuy::choose(int gun) {
  const OlderGun& chosen = kGuns[gun];
  prefs().set(keys::olderGunClass, chosen.gunClass);
  prefs().set(keys::olderGun, chosen.id);
  selectOnly(labels(), chosen.label);
}

}  // namespace shabgard

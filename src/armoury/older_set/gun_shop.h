/*
 * Gives every gun of the set a buy method without arguments, and each of these only hands a fixed
 * row number to the private buy, so one routine serves 32 guns. The numbers run from 0 to 31 with
 * no gap: pistols first, then rifles, then the doublepis and dompar guns, in the order in which
 * the pairs of display fields are declared. That number alone ties a method to its gun, so a
 * change to the order of the table of guns has to be matched here.
 */
#pragma once

#include "rewards/shop/store_main.h"

namespace shabgard {

/// The older gun set's shop, for the second coin purse: each gun is bought once, and then its buy button
/// gives way to its owned display. Owned reward guns and bought bundles show their badges.
class gunsmithitem : public StoreMain {
 public:
  // Unlike the guns below, these three have no buy method or buy button declared in this class,
  // only the object to show.
  Ref<Object> rewgun1, rewgun2, rewgun3;                                   ///< Reward guns, shown when owned.
  Ref<Object> b1bought, b2bought, b3bought, b4bought, b5bought, b6bought;  ///< Badges of bundles.
  /// Each gun's buy button and its owned display.
  Ref<Object> pistol1buy, pistol1bought, pistol2buy, pistol2bought, pistol3buy, pistol3bought, pistol4buy,
      pistol4bought, pistol5buy, pistol5bought, pistol6buy, pistol6bought, pistol7buy, pistol7bought,
      rifle3buy, rifle3bought, rifle4buy, rifle4bought, rifle5buy, rifle5bought, rifle6buy, rifle6bought,
      rifle7buy, rifle7bought, rifle8buy, rifle8bought, rifle9buy, rifle9bought, rifle10buy, rifle10bought,
      rifle11buy, rifle11bought, rifle12buy, rifle12bought, rifle13buy, rifle13bought, rifle14buy,
      rifle14bought, rifle15buy, rifle15bought, doublepis1buy, doublepis1bought, doublepis2buy,
      doublepis2bought, doublepis3buy, doublepis3bought, doublepis4buy, doublepis4bought, doublepis5buy,
      doublepis5bought, doublepis6buy, doublepis6bought, dompar1buy, dompar1bought, dompar2buy, dompar2bought,
      dompar3buy, dompar3bought, dompar4buy, dompar4bought, dompar5buy, dompar5bought, dompar6buy,
      dompar6bought;

  // A pistol passes its own number less 1: pistol1 gives row 0 and pistol7 gives row 6.
  void pistol1() { buy(0); }
  void pistol2() { buy(1); }
  void pistol3() { buy(2); }
  void pistol4() { buy(3); }
  void pistol5() { buy(4); }
  void pistol6() { buy(5); }
  void pistol7() { buy(6); }
  // Rifle numbers begin at 3, so a rifle passes its number plus 4: rifle3 gives row 7, right after
  // pistol7's 6, and rifle15 gives row 19.
  void rifle3() { buy(7); }
  void rifle4() { buy(8); }
  void rifle5() { buy(9); }
  void rifle6() { buy(10); }
  void rifle7() { buy(11); }
  void rifle8() { buy(12); }
  void rifle9() { buy(13); }
  void rifle10() { buy(14); }
  void rifle11() { buy(15); }
  void rifle12() { buy(16); }
  void rifle13() { buy(17); }
  void rifle14() { buy(18); }
  void rifle15() { buy(19); }
  // Here the offset is 19: doublepis1 gives row 20 and doublepis6 gives row 25.
  void doublepis1() { buy(20); }
  void doublepis2() { buy(21); }
  void doublepis3() { buy(22); }
  void doublepis4() { buy(23); }
  void doublepis5() { buy(24); }
  void doublepis6() { buy(25); }
  // With an offset of 25, these take rows 26 to 31. A row inserted higher up in the table would
  // shift every number after it.
  void dompar1() { buy(26); }
  void dompar2() { buy(27); }
  void dompar3() { buy(28); }
  void dompar4() { buy(29); }
  void dompar5() { buy(30); }
  void dompar6() { buy(31); }

  void start() override;
  void update() override;

  // The macro takes the members by name, so a field or method renamed above must be renamed here
  // too. The argumentless methods are listed, while buy, which needs a row, is not.
  EXPOSE_DERIVED(StoreMain, rewgun1, rewgun2, rewgun3, b1bought, b2bought, b3bought, b4bought, b5bought,
                 b6bought, pistol1buy, pistol1bought, pistol2buy, pistol2bought, pistol3buy, pistol3bought,
                 pistol4buy, pistol4bought, pistol5buy, pistol5bought, pistol6buy, pistol6bought, pistol7buy,
                 pistol7bought, rifle3buy, rifle3bought, rifle4buy, rifle4bought, rifle5buy, rifle5bought,
                 rifle6buy, rifle6bought, rifle7buy, rifle7bought, rifle8buy, rifle8bought, rifle9buy,
                 rifle9bought, rifle10buy, rifle10bought, rifle11buy, rifle11bought, rifle12buy,
                 rifle12bought, rifle13buy, rifle13bought, rifle14buy, rifle14bought, rifle15buy,
                 rifle15bought, doublepis1buy, doublepis1bought, doublepis2buy, doublepis2bought,
                 doublepis3buy, doublepis3bought, doublepis4buy, doublepis4bought, doublepis5buy,
                 doublepis5bought, doublepis6buy, doublepis6bought, dompar1buy, dompar1bought, dompar2buy,
                 dompar2bought, dompar3buy, dompar3bought, dompar4buy, dompar4bought, dompar5buy,
                 dompar5bought, dompar6buy, dompar6bought, pistol1, pistol2, pistol3, pistol4, pistol5,
                 pistol6, pistol7, rifle3, rifle4, rifle5, rifle6, rifle7, rifle8, rifle9, rifle10, rifle11,
                 rifle12, rifle13, rifle14, rifle15, doublepis1, doublepis2, doublepis3, doublepis4,
                 doublepis5, doublepis6, dompar1, dompar2, dompar3, dompar4, dompar5, dompar6)

 private:
  /// By the row of the table of guns.
  void buy(int gun);
};

}  // namespace shabgard

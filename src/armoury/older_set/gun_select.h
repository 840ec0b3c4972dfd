#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class Text;

/// The older gun set's choice: one button a gun, each storing the gun's id and class for the hero's gun
/// models and marking its own label alone as chosen. It does not ask whether the gun is owned; the shop
/// beside it puts only owned guns within reach.
class gunsmithbuy : public Component {
 public:
  /// The label of each gun's button.
  Ref<Text> rewgun1, rewgun2, rewgun3, pistol1, pistol2, pistol3, pistol4, pistol5, pistol6, pistol7, pistol8,
      pistolbundle1, rifle2, rifle3, rifle4, rifle5, rifle6, rifle7, rifle8, rifle9, rifle10, rifle11,
      rifle12, rifle13, rifle14, rifle15, riflebundle2, riflebundle3, domparbundle1, domparbundle2,
      doublepis1, doublepis2, doublepis3, doublepis4, doublepis5, doublepis6, doublepis7, dompar1, dompar2,
      dompar3, dompar4, dompar5, dompar6;

  void Pistol1() { choose(0); }
  void Pistol2() { choose(1); }
  void Pistol3() { choose(2); }
  void Pistol4() { choose(3); }
  void Pistol5() { choose(4); }
  void Pistol6() { choose(5); }
  void Pistol7() { choose(6); }
  void Pistol8() { choose(7); }
  void PistolB1() { choose(8); }
  void RIFLEB2() { choose(9); }
  void RIFLEB3() { choose(10); }
  void RIFLEB4() { choose(11); }
  void RIFLEB5() { choose(12); }
  void Rifle2() { choose(13); }
  void Rifle3() { choose(14); }
  void Rifle4() { choose(15); }
  void Rifle5() { choose(16); }
  void Rifle6() { choose(17); }
  void Rifle7() { choose(18); }
  void Rifle8() { choose(19); }
  void Rifle9() { choose(20); }
  void Rifle10() { choose(21); }
  void Rifle11() { choose(22); }
  void Rifle12() { choose(23); }
  void Rifle13() { choose(24); }
  void Rifle14() { choose(25); }
  void Rifle15() { choose(26); }
  void DoublePis1() { choose(27); }
  void DoublePis2() { choose(28); }
  void DoublePis3() { choose(29); }
  void DoublePis4() { choose(30); }
  void DoublePis5() { choose(31); }
  void DoublePis6() { choose(32); }
  void DoublePis7() { choose(33); }
  void DOMPAR1() { choose(34); }
  void DOMPAR2() { choose(35); }
  void DOMPAR3() { choose(36); }
  void DOMPAR4() { choose(37); }
  void DOMPAR5() { choose(38); }
  void DOMPAR6() { choose(39); }
  void REWARDGUN1() { choose(40); }
  void REWARDGUN2() { choose(41); }
  void REWARDGUN3() { choose(42); }

  EXPOSE(rewgun1, rewgun2, rewgun3, pistol1, pistol2, pistol3, pistol4, pistol5, pistol6, pistol7, pistol8,
         pistolbundle1, rifle2, rifle3, rifle4, rifle5, rifle6, rifle7, rifle8, rifle9, rifle10, rifle11,
         rifle12, rifle13, rifle14, rifle15, riflebundle2, riflebundle3, domparbundle1, domparbundle2,
         doublepis1, doublepis2, doublepis3, doublepis4, doublepis5, doublepis6, doublepis7, dompar1, dompar2,
         dompar3, dompar4, dompar5, dompar6, Pistol1, Pistol2, Pistol3, Pistol4, Pistol5, Pistol6, Pistol7,
         Pistol8, PistolB1, RIFLEB2, RIFLEB3, RIFLEB4, RIFLEB5, Rifle2, Rifle3, Rifle4, Rifle5, Rifle6,
         Rifle7, Rifle8, Rifle9, Rifle10, Rifle11, Rifle12, Rifle13, Rifle14, Rifle15, DoublePis1, DoublePis2,
         DoublePis3, DoublePis4, DoublePis5, DoublePis6, DoublePis7, DOMPAR1, DOMPAR2, DOMPAR3, DOMPAR4,
         DOMPAR5, DOMPAR6, REWARDGUN1, REWARDGUN2, REWARDGUN3)

 private:
  /// By the row of the table of guns.
  void choose(int gun);
  List<Ref<Text>> labels() const;
};

}  // namespace shabgard

#pragma once

#include "platform/scene/component.h"

namespace shabgard {

/// A display of the older guns, with an object for each model. It shows the chosen one.
class GunRespawn : public Component {
 public:
  int A = 0;  ///< 1 shows it from the start.
  Ref<Object> pis1, pis2, pis3, pis4, pis5, pis6, pis7, pis8, pisbundle1;
  Ref<Object> riflebundle2, rifle1, rifle2, rifle3, rifle4, rifle5, rifle6, rifle7;
  Ref<Object> rifle8, rifle9, rifle10, rifle11, rifle12, rifle13, rifle14, rifle15, rifleshotgunbndl;
  Ref<Object> doublepis1, doublepis2, doublepis3, doublepis4, doublepis5, doublepis6, doublepisbndl;
  Ref<Object> doublepis1_2, doublepis2_2, doublepis3_2, doublepis4_2, doublepis5_2, doublepis6_2,
      doublepis_2bndl;
  Ref<Object> dompar1, dompar2, dompar3, dompar4, dompar5, dompar6, dompar1bndl, dompar2bndl;

  void GUNUP();
  /// Hides all the models.
  void gunoff();

  void start() override;

  EXPOSE(A, pis1, pis2, pis3, pis4, pis5, pis6, pis7, pis8, pisbundle1, riflebundle2, rifle1, rifle2, rifle3,
         rifle4, rifle5, rifle6, rifle7, rifle8, rifle9, rifle10, rifle11, rifle12, rifle13, rifle14, rifle15,
         rifleshotgunbndl, doublepis1, doublepis2, doublepis3, doublepis4, doublepis5, doublepis6,
         doublepisbndl, doublepis1_2, doublepis2_2, doublepis3_2, doublepis4_2, doublepis5_2, doublepis6_2,
         doublepis_2bndl, dompar1, dompar2, dompar3, dompar4, dompar5, dompar6, dompar1bndl, dompar2bndl,
         GUNUP, gunoff)
};

}  // namespace shabgard

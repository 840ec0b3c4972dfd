#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class CHECKPOINTMNG;
class playermovement;

/// Makes the level's hero and prepares him for it. Since he does not exist before that, the level's events
/// reach him through its hooks.
class playershow : public Component {
 public:
  static constexpr float kGiantScale = 2;  ///< How much bigger `c` makes him.

  Template pl;                      ///< The hero.
  Flag checkpointdontspawn = true;  ///< "t": he appears at the last checkpoint; "f": here.
  int rot = 0;                      ///< 180 makes him face left.
  Flag Chill;                       ///< He starts with his weapons lowered,
  Flag weps = true;                 ///< with his sword,
  Flag noammo;                      ///< and soon without ammunition.
  int b = 0;                        ///< At a checkpoint, 1 gives him the animation controller
  std::string animatename;          ///< of this name,
  int c = 0;                        ///< and 1 here doubles his size.
  Ref<CHECKPOINTMNG> gm;

  void WEP3ACTIVE(Flag carried);
  void Flare_Activate();
  void CHILLER();
  void UNCHILLER();
  Routine onlywalk();
  void onlywalkOFF();
  void Swordidle();
  void Drone_Ac();
  void MINIGUNHEATER();

  void start() override;

  EXPOSE(pl, checkpointdontspawn, rot, Chill, weps, noammo, b, animatename, c, gm, WEP3ACTIVE, Flare_Activate,
         CHILLER, UNCHILLER, onlywalk, onlywalkOFF, Swordidle, Drone_Ac, MINIGUNHEATER)

 private:
  Ref<Object> spawnAtCheckpoint();
  void prepare(playermovement& hero);

  Ref<playermovement> hero_;
};

/// Moves its object to the last checkpoint.
class playerpose : public Component {
 public:
  Ref<CHECKPOINTMNG> gm;

  void start() override;

  EXPOSE(gm)
};

}  // namespace shabgard

#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class playercombat;
class playermovement;

/// Gives the hero what his skills and his prestige have earned, a second after it is asked to. It can be
/// asked again and again, as skills are bought during a level: a run adds only what earlier runs have not.
class Power : public Component {
 public:
  bool verazuz = false;  ///< The second hero is in play.
  Ref<Object> player;

  Routine setafterskill();

  void start() override { setafterskill(); }

  EXPOSE(verazuz, player, setafterskill)

 private:
  void improveGuns(playermovement& hero);
  void improveMovement(playermovement& hero);
  void improveMelee(playercombat& melee);

  /// What has been added so far.
  struct Given {
    float bulletSpeed = 0, pistolBulletSpeed = 0;
    float dashForce = 0, dashHaste = 0, jumpForce = 0;
    int kickDamage = 0, lightDamage = 0, heavyDamage = 0;
    float kickReach = 0, swordReach = 0;
  } given_;
};

}  // namespace shabgard

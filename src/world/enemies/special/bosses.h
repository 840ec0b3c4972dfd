#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class EnemyBase;

/// Fires an event `sec` after the boss's health first falls to 60 or below: his second wind, say.
class bossevent : public Component {
 public:
  float sec = 4;
  Event thishappend;
  Ref<EnemyBase> enemyeventonlowhp;  ///< The boss.

  void update() override;
  EXPOSE(sec, thishappend, enemyeventonlowhp)

 private:
  Routine announce();
};

/// The two buttons that choose which boss waits in the boss's level.
class BossBaseChoice : public Component {
 public:
  void Gunner();
  void SwordsMan();
  EXPOSE(Gunner, SwordsMan)
};

/// Puts the chosen boss in his level; until a choice is made, both keep their places in it.
class bossrespawn : public Component {
 public:
  Ref<Object> firstboss, secondboss;  ///< The gunner and the swordsman.

  void start() override;
  EXPOSE(firstboss, secondboss)
};

}  // namespace shabgard

#pragma once

#include "platform/scene/component.h"

namespace shabgard {

/// The gun of an enemy, fired by events of its animations.
class arrowshot : public Component {
 public:
  Flag multiple;    ///< `shot` fires three.
  Flag shoteffect;  ///< With a muzzle flash.
  Template projectile, projectile1, projectile2;
  Ref<Object> shootplace;         ///< The usual muzzle,
  List<Ref<Object>> shootplaces;  ///< and three more.
  Template flash;
  Ref<Object> flashclone;     ///< The last flash.
  List<Ref<Object>> enemy_S;  ///< The enemies that the last `heal` found.

  void shot();
  void shotmultiple();
  /// One of its three projectiles, at random.
  void shotmorethanone();
  /// 1 fires the launcher, and 0 the gun beneath it.
  void shotgnlaucnher(int type);
  void shotPIS() { projectile.spawnAt(shootplaces[1]); }
  /// One projectile for every enemy in the scene.
  void heal();

  EXPOSE(multiple, shoteffect, projectile, projectile1, projectile2, shootplace, shootplaces, flash,
         flashclone, enemy_S, shot, shotmultiple, shotmorethanone, shotgnlaucnher, shotPIS, heal)

 private:
  void flashAt(const Ref<Object>& muzzle);
};

/// What fires by the clock.
class TimedShooter : public Component {
 public:
  Template projectile;
  float starttimebwwshot = 0;  ///< Seconds between shots,
  float timebtwshot = 0;       ///< and until the next.
  Ref<Object> player;

  EXPOSE(projectile, starttimebwwshot, timebtwshot, player)

 protected:
  /// Lets a frame pass on the clock.
  void fireWhenDue(const Ref<Object>& muzzle);
};

/// A flying shooter, which holds between two distances from the hero's head.
class enemyfire : public TimedShooter {
 public:
  float speed = 0;
  float stoppingdistance = 0, retreatdistance = 0;
  float tooloarz = 0;  ///< Its scale; it is mirrored while it retreats.

  void update() override;
  EXPOSE_DERIVED(TimedShooter, speed, stoppingdistance, retreatdistance, tooloarz)
};

/// A turret. Its clock runs only while it has reason to fire.
class enemyfirestay : public TimedShooter {
 public:
  /// "t" fires while the hero is in range, "h" while an enemy is in its trigger, "f" always.
  std::string playershot = "t";
  Flag en;  ///< An enemy is in its trigger.
  Ref<Object> shotpoint;
  float angerrange = 0;

  void update() override;
  void triggerStay(Shape& other) override;
  void triggerEnd(Shape& other) override;
  EXPOSE_DERIVED(TimedShooter, playershot, en, shotpoint, angerrange)

 private:
  bool seesHero();
};

/// Keeps a point in the sky above the hero, and fires the `arrowshot` beside it now and then. For the last
/// boss it scatters eight points instead, and leaves the firing to his animations.
class lightning_attack : public Component {
 public:
  Ref<Object> player1;     ///< The hero.
  List<Ref<Object>> dest;  ///< The points.
  int changer = 0;         ///< 1 while it waits for the next strike.
  Flag lastboss;
  int a = 5;  ///< Seconds between strikes.

  void update() override;
  EXPOSE(player1, dest, changer, lastboss, a)

 private:
  Routine strike();
};

}  // namespace shabgard

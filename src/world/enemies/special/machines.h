#pragma once

#include <vector>

#include "platform/core/vec2.h"
#include "platform/physics/layer_mask.h"
#include "combat/damage.h"
#include "platform/scene/component.h"
#include "platform/store/key.h"

namespace shabgard {

class Animator;
class Body;
class Image;

/// A thing that can be broken, such as a crate, or a drone. A drone that is shot down falls out of the air,
/// counts as a kill of its kind and, in the horde, scores; other things break and are gone.
class enemyobject : public Victim {
 public:
  float shakevalue = 0;  ///< How hard `shacker` shakes the view.
  IntKey entype;         ///< The counter that a drone's fall raises.
  Ref<Animator> anim;
  Flag drone;
  Flag deathpos;  ///< The wreck appears at `deathposition`, not where the thing was.
  Flag surv;      ///< A drone of the horde.
  Event thishappend;
  Flag uiindicator;  ///< Has a health bar.
  Flag eventhappen;  ///< Its breaking fires `thishappend`, `sec` later, and leaves it in place.
  float starthealth = 100;
  float health = 0;
  Template deathobject;  ///< The wreck.
  Ref<Object> deathposition;
  Ref<Image> healthbar, healthbarbg;
  float sec = 1;
  float a = 0;  ///< How many times it has broken; it breaks only while this is 0.

  /// Every weapon breaks it alike.
  void takeDamage(const Damage& damage) override { takedamage(damage.amount); }
  void takedamage(float damage);
  void Die();
  /// An event of its animations.
  void shacker(float tm);

  void start() override;
  void triggerStay(Shape& other) override;

  EXPOSE(shakevalue, entype, anim, drone, deathpos, surv, thishappend, uiindicator, eventhappen, starthealth,
         health, deathobject, deathposition, healthbar, healthbarbg, sec, a, takedamage, Die, shacker)

 private:
  void fallOutOfTheAir();
};

/// The flight of a drone: it plans a way to the hero's head twice a second and is pushed along it.
class enemyAI : public Component {
 public:
  int x1 = 1;  ///< Its scale; it faces the way it flies.
  Ref<Object> target;
  float speed = 200;
  float newxWaypointDistance = 3;  ///< Nearer than this, it makes for the next point.
  LayerMask obstacles;             ///< What it flies around.
  int currentWaypoint = 0;
  Ref<Body> rb;

  void UpdatePath();
  /// Takes a way that was found; one that went wrong leaves the old way.
  void OnPathComplete(const std::vector<Vec2>& way, bool error);

  void start() override;
  void step() override;

  EXPOSE(x1, target, speed, newxWaypointDistance, obstacles, currentWaypoint, rb, UpdatePath, OnPathComplete)

 private:
  std::vector<Vec2> path_;
};

}  // namespace shabgard

#pragma once

#include "platform/physics/layer_mask.h"
#include "platform/scene/component.h"

namespace shabgard {

class Body;

/// A shot that aims once, at the hero's head, and flies straight until the ground, his shield or a body
/// stops it. With nothing to aim at, it removes itself.
class projectile : public Component {
 public:
  /// "p", "b", "s" and "d" are weakened by a skill, in this order; a "friend" aims at some enemy.
  std::string type = "b";
  Flag badaim;      ///< Aims too high or too low,
  int badaimy = 2;  ///< by up to this much.
  Ref<Object> attackpoint;
  float attackrange = 0.5f;
  int attackdamage = 0;
  LayerMask enemylayers;  ///< Where it looks for its victim.
  float speed = 0;
  Template destroyparticle;

  Ref<Body> rb;
  Ref<Object> player;         ///< The hero's head.
  List<Ref<Object>> enemy_S;  ///< The enemies that a "friend" chose among,
  int b = 0;                  ///< and its choice.
  int c = 0;                  ///< How far off it has aimed.
  int d = 0;                  ///< Not 0 once it has hit.

  /// Hurts the first body in its circle.
  void Attack();

  void start() override;
  void triggerBegin(Shape& other) override;
  EXPOSE(type, badaim, badaimy, attackpoint, attackrange, attackdamage, enemylayers, speed, destroyparticle,
         rb, player, enemy_S, b, c, d, Attack)

 private:
  void fitDifficultyAndSkill();
};

}  // namespace shabgard

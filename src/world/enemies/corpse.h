#pragma once

#include "platform/audio/clip.h"
#include "platform/content/codes.h"
#include "platform/scene/component.h"

namespace shabgard {

class Sound;

/// A piece of an enemy that comes off at its death: its sprite gives way to loose parts, which fall and
/// are gone a minute later.
class RAGDoll_Cut : public Component {
 public:
  int a = 0, b = 0;      ///< The upward and the sideways force of the fall.
  Ref<Object> Raggdoll;  ///< The loose parts.

  void Detaching();
  void start() override;
  EXPOSE(a, b, Raggdoll, Detaching)
};

/// Makes a loose part heard when it hits the ground.
class oncollisen_ragdoll : public Component {
 public:
  int a = 0;  ///< Which clip it has drawn.
  Ref<Sound> hitgr;
  List<Clip> hitclip;

  void start() override;
  void collisionBegin(Shape& other) override;
  EXPOSE(a, hitgr, hitclip)
};

/// Shows one of eight splashes of blood, and no other until it is armed again.
class bloodeffect : public Component {
 public:
  Flag EFFECT = true;  ///< Armed.
  List<Ref<Object>> BLOOD;

  void TURNEFFECTON();
  void TURNEFFECTOF() { EFFECT = true; }
  EXPOSE(EFFECT, BLOOD, TURNEFFECTON, TURNEFFECTOF)
};

/// Fires an event, once, some seconds after the death of the enemy on its object.
class ondeath : public Component {
 public:
  float sec = 4;
  Code<"enemy class"> classes = "base";  ///< "base" watches an `EnemyBase`, "arrow" an `ENEMYARROWMAN`.
  Event thishappend;

  void update() override;
  EXPOSE(sec, classes, thishappend)

 private:
  Routine announce();

  Routine announcement_;
};

}  // namespace shabgard

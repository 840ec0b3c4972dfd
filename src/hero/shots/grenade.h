#pragma once

#include "combat/damage.h"
#include "platform/physics/layer_mask.h"
#include "platform/scene/component.h"

namespace shabgard {

class playermovement;
class Sprite;

/// A grenade, a shell or another blast of the hero's. Its kind makes it either a blast, which hits everything
/// in its circle once the fuse has burnt, or a cloud, which stays and poisons or heals at every tick.
class FRAGEXPLO : public Component {
 public:
  /// Blasts: "f" fire grenade, "gn" launcher shell, "t" trap, "ms8" the blast sword's power.
  /// Clouds: "p" poison, "h" heal.
  std::string fragname = "f";
  float attackdamage = 0;  ///< Or the healing.
  float attackrange = 0;
  float igniteTime = 0;      ///< Seconds of a blast's fuse.
  float destroyTime = 0;     ///< Seconds that a cloud stays,
  float poisontickrate = 0;  ///< and between its ticks.
  int c = 0;                 ///< Targets of the last tick, for a moment after it.
  Ref<Object> attackpoint;
  LayerMask playerlayers, enemylayers, enemyarrowlayers, enemyobjectlayers;
  Ref<Object> EFFECT;         ///< Hidden when it goes off,
  Ref<Sprite> spritebase;     ///< as this is.
  Ref<Object> destroyeffect;  ///< Shown then, and left behind.
  Ref<Object> basebody;       ///< A cloud pins it where it is.

  /// A cloud's tick: it hits one enemy, and the hero.
  void Attack();
  /// The blast. It spares the hero.
  void Attackblast();

  void start() override;

  EXPOSE(fragname, attackdamage, attackrange, igniteTime, destroyTime, poisontickrate, c, attackpoint,
         playerlayers, enemylayers, enemyarrowlayers, enemyobjectlayers, EFFECT, spritebase, destroyeffect,
         basebody, Attack, Attackblast)

 private:
  Routine burnFuse(float damage, float seconds);
  Routine spreadCloud(float damage);
  float swordBlastDamage();
  Damage hitOn(Object& struck, HitKind kind) const;
  std::vector<Shape*> within(LayerMask layers) const;
  void poisonOneEnemy();
  void countTarget();
  void reach(playermovement& hero);
  void goOff(bool withBang);
};

/// Shows the one of three objects that stands for the chosen kind of grenade.
class FRAGSHOW : public Component {
 public:
  Ref<Object> FRAG_FIRE, FRAG_POISON, FRAG_HEAL;

  void onstart();
  void start() override { onstart(); }

  EXPOSE(FRAG_FIRE, FRAG_POISON, FRAG_HEAL, onstart)
};

/// Heals the hero once, when it starts.
class givehealth : public Component {
 public:
  float a = 0, b = 0;  ///< His full health, and his health, at that moment.

  void start() override;

  EXPOSE(a, b)
};

}  // namespace shabgard

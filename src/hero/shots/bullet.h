#pragma once

#include "platform/content/codes.h"
#include "platform/scene/component.h"

namespace shabgard {

/// A shot of the hero's. It works out its damage from the gun that it belongs to, hands that to the first
/// thing it touches, and ends there.
class bullet : public Component {
 public:
  /// The rule for its damage: "rifle" and "pis" follow the equipped guns, a few names have fixed damage, and
  /// "N" keeps `damage`. "mw" keeps it too, and wounds like a sword.
  Code<"shot rule"> PrefsName = "N";
  float damage = 50;
  Flag notdestroy;  ///< "t" pierces once; anything but "t" and "f" pierces everything.
  Template impactEffect;
  bool damagechng = false;  ///< A bonus is waiting,
  int a = 0;                ///< of this much.

  /// A bonus from the shooter, on top of what the rule gives.
  void DamageAdder(int bonus);

  void start() override;
  void update() override { takeBonus(); }
  void triggerBegin(Shape& other) override;

  EXPOSE(PrefsName, damage, notdestroy, impactEffect, damagechng, a, DamageAdder)

 private:
  void takeBonus();
  void wound(Object& target);
};

/// The way in which shots leave a barrel.
inline Vec2 lineOfFire(const Object& barrel) { return -barrel.up(); }

/// The rules that `PrefsName` may name.
std::vector<std::string_view> shotRules();

/// Pushes a copy of `shot`, which points along its own +x, out of `barrel`. None without a barrel.
Ref<Object> launch(const Template& shot, const Ref<Object>& barrel, float force);

}  // namespace shabgard

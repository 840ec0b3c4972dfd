#pragma once

#include "platform/core/vec2.h"
#include "platform/physics/queries.h"
#include "combat/damage.h"
#include "platform/scene/component.h"

namespace shabgard {

class Sprite;

/// A stealth guard's eyes: a walking guard's, a fixed camera's or a drone's. Two long rays look the way
/// that it faces and a short one looks right before it. A hero in the long rays brings a warning, and if
/// he is still seen when it runs out, the alarm; a hero in the short ray brings the alarm at once. A mine
/// blinds it for a while, a silenced shot for good. Its sight is drawn in the colour of its mood.
class enemywatcher : public Victim {
 public:
  float minerestimer = 6.75f;  ///< Seconds that a mine blinds it.
  Flag walk = true;            ///< Looks along its facing; "f" along each cast point's own right (a camera).
  Flag stilldanger;            ///< The long rays saw the hero in the latest frame.
  Flag drone;                  ///< Looks along the first long ray alone.
  Flag big;                    ///< Mines do not stop it.
  float angerrange = 20;       ///< The reach of the long rays,
  float angerrange2 = 3;       ///< and of the short one.
  float sec = 1;               ///< Seconds from the end of the warning to the alarm.
  float secdanger = 1.5f;      ///< Seconds of warning.
  float mine = 0;              ///< 0 watching, 1 blinded; any other value blinds it for good.
  Ref<Object> castpoint, castpoint1;  ///< Where the long rays start,
  Ref<Object> castpoint2;             ///< and the short one.
  Event thishappend;                  ///< The alarm.
  bool isfaceleft = false;
  bool dead = false;
  Ref<Sprite> radiossprite;  ///< Its sight, as the player sees it.
  Vec2 endPos, endPos1, endPos2;
  Ref<Object> deadsign;    ///< Shows where it fell, while it lies in sight of a marked wall.
  Ref<Object> deadsignIN;  ///< Shows as it falls.

  void start() override;
  void update() override;

  /// A mine has gone off under it.
  void minechange1();
  /// Only the hero's shots end it.
  void takeDamage(const Damage& damage) override {
    if (damage.weapon == Weapon::HeroGun) dead_watch();
  }
  /// A silenced shot has hit it.
  void dead_watch();
  /// "in" shows its kill marker, "out" hides it.
  void kill_watch(std::string a);
  /// It may be walked past again: back to the guards' layer.
  void changetonormal();

  EXPOSE(minerestimer, walk, stilldanger, drone, big, angerrange, angerrange2, sec, secdanger, mine, castpoint,
         castpoint1, castpoint2, thishappend, isfaceleft, dead, radiossprite, endPos, endPos1, endPos2,
         deadsign, deadsignIN, minechange1, dead_watch, kill_watch, changetonormal)

 private:
  void aimRays();
  /// The first thing on the hero's layer along a ray.
  static Hit look(const Ref<Object>& from, Vec2 to);
  /// Whether it is the hero, or one who counts as him.
  static bool isHero(const Hit& hit);
  bool longRaysSee() const;
  void tint(int red, int green, int blue, int alpha);

  Routine raiseAlarmAtOnce();
  Routine warn();
  Routine checkAlarm();
  Routine endBlindness();

  Routine blindness_;  ///< One timer a mine.
};

}  // namespace shabgard

#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class Sound;

/// A guard's beat: it walks from waypoint to waypoint, turning about at each, and stands there a while
/// (not at the first). A mine stops it where it is; once the guard comes to, it walks on, and faster.
class waypointwith_wait : public Component {
 public:
  Flag drone;  ///< Flies: it has no walking and standing animations.
  Flag big;    ///< Mines do not stop it.
  int sec = 4;  ///< Seconds of each stop.
  Flag speedbooster;  ///< Set once a mine has made it hurry.
  List<Ref<Object>> waypoints;
  int current = 0;  ///< The waypoint that it makes for.
  int changer = 0;  ///< 1 while it stands at a waypoint.
  int arot = 1;     ///< Which way it turns next.
  int mine = 0;     ///< 1 while a mine holds it.
  int scale = 1;    ///< Its size.
  float speed = 7;
  float WPradius = 1;  ///< How near counts as there.
  Ref<Sound> walksnd;
  int a = 0;  ///< Seconds of the coming stop.

  void update() override;

  /// A mine has gone off under it.
  void minechange();
  /// It has fallen.
  void Destroyer() { removeComponent(); }

  EXPOSE(drone, big, sec, speedbooster, waypoints, current, changer, arot, mine, scale, speed, WPradius, walksnd,
         a, minechange, Destroyer)

 private:
  Routine standAtWaypoint();
  Routine comeTo();
  void setTrigger(std::string_view trigger);

  Routine stunned_;  ///< One timer a mine.
};

/// Walks its waypoints round and round, without stopping.
class waypointwalk : public Component {
 public:
  Flag scalechange = true;  ///< Turns about at each waypoint.
  List<Ref<Object>> waypoints;
  int current = 0;
  int arot = 1;
  float speed = 7;
  float WPradius = 1;

  void update() override;

  EXPOSE(scalechange, waypoints, current, arot, speed, WPradius)
};

/// A friend who walks on toward his one waypoint only while the hero keeps near him, and stays there.
class waypoint_Npc : public Component {
 public:
  int waitcheck = 0;  ///< 0 standing, 1 walking, 2 arrived.
  bool waitfrielndly = false;  ///< The hero is near.
  Ref<Object> waypoint;
  float speed = 7;
  float WPradius = 1;
  Ref<Sound> walksnd;

  void update() override;
  void triggerBegin(Shape& other) override;
  void triggerEnd(Shape& other) override;
  void Destroyer() { removeComponent(); }

  EXPOSE(waitcheck, waitfrielndly, waypoint, speed, WPradius, walksnd, Destroyer)

 private:
  void setTrigger(std::string_view trigger);
};

}  // namespace shabgard

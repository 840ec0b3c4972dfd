#pragma once

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace shabgard {

class Sound;

/// The skill tree: sixteen skills of four levels each, bought with skill points. Drawing the tree also
/// writes the hero's stats that five of the skills set; the hero reads the levels of the others himself.
class Hero_Skill : public Component {
 public:
  Ref<Object> elitelock;      ///< Over the elite skills until the hero reaches level 100.
  std::string inlevel = "t";  ///< "t" inside a level, where a purchase strengthens the hero at once.
  Ref<Sound> successnd, errorsnd;
  int skill = 0;                 ///< The skill points, as of the last frame.
  List<Ref<Object>> BUYSKILLL;   ///< Each skill's buy button, which shows `SKILLPIC` 0 once it is full.
  List<Ref<Object>> SKILLPLACE;  ///< Four a skill: slot 4s + i shows level i + 1 of skill s.
  List<Picture> SKILLPIC;        ///< A full skill's button, then a bought level's slot.

  /// Drawn each time the screen opens, so that a new hero level or a reset shows.
  void enable() override { ONStart(); }
  void update() override;

  /// Draws the bought levels and writes the stats that they give.
  void ONStart();
  /// Buys the next level of skill 0 to 15.
  void skillbuy(int a);

  EXPOSE(elitelock, inlevel, successnd, errorsnd, skill, BUYSKILLL, SKILLPLACE, SKILLPIC, ONStart, skillbuy)

 private:
  void drawSkill(int skill, int level);
};

/// The price of the level after `level` of a skill, in skill points.
int skillPrice(int skill, int level);

}  // namespace shabgard

/*
 * Runs two displays: a piece that turns while the hero stays in its zone and shows a mark within a
 * range of angles, and a monitor that steps through its objects.
 */
#include "world/puzzles/displays.h"

#include "keys/codes.h"
#include "keys/tags.h"
#include "platform/physics/shapes.h"

namespace shabgard {
namespace {

constexpr float kEasyMargin = 5;
constexpr float kDegreesPerStep = 1;

// Brings an angle into the range from 0 up to 360, so that it can be compared with MN and MX: 361
// gives 1, and -10 gives 350.
float withinOneTurn(float degrees) { return degrees - 360 * std::floor(degrees / 360); }

}  // namespace

void onenterchangepos::start() {
  if (difficultyIs(codes::kEasy)) {
    MN -= kEasyMargin;
    MX += kEasyMargin;
  }
  A = tags::kHero;
}

void onenterchangepos::update() {
  holder = withinOneTurn(obj->localAngle());
  obj1->setActive(holder >= MN && holder <= MX);
}

void onenterchangepos::triggerStay(Shape& other) {
  if (other.object().hasTag(A)) obj->setLocalAngle(withinOneTurn(obj->localAngle() + kDegreesPerStep));
}

void onenterchangepos::MatchUp() {
  boxy->setEnabled(false);
  A = "NPlayer";
}

void PUZZLE_MONITOR::ADDERPUZZLE() {
  a = a + 1 < max ? a + 1 : 0;
  for (; b < max; ++b) objects[b]->hide();
  objects[a]->show();
  // The loop above counts in a field, so without this reset the next call would hide nothing.
  b = 0;
}

}  // namespace shabgard

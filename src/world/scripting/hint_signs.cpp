/*
 * Turns trigger contacts into shown or hidden hints, with an object's scale standing for the way
 * it faces.
 */
#include "world/scripting/hint_signs.h"

#include "keys/tags.h"
#include "platform/physics/shapes.h"

namespace shabgard {
namespace {

bool hasScale(const Object& object, Vec2 scale) { return distance(object.scale(), scale) < 1e-5f; }

}  // namespace

void sign::triggerStay(Shape& other) {
  if (other.object().hasTag(tags::kHero)) uiobject->show();
}

void cantmoveobj::triggerStay(Shape& other) {
  if (other.object().hasTag(tags::kGround)) uiobject->hide();
}

void carrysign::triggerStay(Shape& other) {
  if (hasScale(other.object(), scaleFacing(1))) sign::triggerStay(other);
}

// A hero who turns round inside the zone ends no contact, so the mirrored scale is looked for
// every frame.
void carrysign::update() {
  pl = findByTag(tags::kHero);
  if (pl && hasScale(*pl, scaleFacing(-1))) uiobject->hide();
}

}  // namespace shabgard

/*
 * Answers touches on an object with events, animator triggers, sounds, hiding or destruction. The
 * collision handlers first check the other object's tag, while the trigger handlers accept
 * whatever enters.
 */
#include "world/behaviours/contacts.h"

#include "keys/tags.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound.h"
#include "platform/physics/shapes.h"

namespace shabgard {

// Virtual, so that `holdcollisionevent` changes only the tag and shares `collisionBegin`.
std::string_view oncollisenevent::triggeringTag() const { return tags::kHero; }

void oncollisenevent::collisionBegin(Shape& other) {
  // Each touch schedules its own call: touches at 0 s and 1 s with `sec` 4 fire at 4 s and 5 s.
  if (other.object().hasTag(triggeringTag())) after(sec, [this] { thishappend.fire(); });
}

void oncolstay::triggerBegin(Shape&) { an->setTrigger("in"); }
void oncolstay::triggerEnd(Shape&) { an->setTrigger("out"); }

void pickupevent::triggerBegin(Shape&) {
  thishappend.fire();
  object().hide();
}

void collision::collisionBegin(Shape& other) {
  if (!canRunAudio || !other.object().hasTag(tags::kHero)) return;
  tick2->setEnabled(true);
  // Cleared so that a further touch is ignored.
  canRunAudio = false;
  tick->play();
  object().destroy();
}

void Collisionoff::collisionBegin(Shape& other) {
  if (!other.object().hasTag(tags::kHero)) return;
  object1->hide();
  object().destroy();
}

}  // namespace shabgard

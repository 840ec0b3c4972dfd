/*
 * Handles two kinds of zone, chosen by `wall`. A wall tells a visiting guard's enemywatcher to
 * show or hide its kill marker; a bush changes the hero's layer. The guards' rays test the kHero
 * layer alone, so a hero moved to kEvade is not met by them.
 */
#include "world/stealth/hiding.h"

#include "keys/layers.h"
#include "keys/tags.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound.h"
#include "platform/physics/shapes.h"
#include "world/stealth/guard_vision.h"

namespace shabgard {
namespace {

constexpr float kDeafSeconds = 0.1f;  ///< After the hero leaves, so that leaving cannot count twice.

// The values index snd directly, so the list needs both clips, in this order.
enum Rustle : int { GoingIn, ComingOut };

}  // namespace

void collisionhide::triggerBegin(Shape& other) {
  Object& visitor = other.object();
  if (wall) {
    if (!visitor.hasTag(tags::kWatcher)) return;
    if (auto* guard = visitor.get<enemywatcher>()) guard->kill_watch("in");
    return;
  }
  if (!visitor.hasTag(tags::kHero)) return;
  visitor.setLayer(layers::kEvade);
  setIndicator("tg1");
  rustle(GoingIn);
}

void collisionhide::triggerEnd(Shape& other) {
  Object& visitor = other.object();
  if (wall) {
    if (!visitor.hasTag(tags::kWatcher)) return;
    if (auto* guard = visitor.get<enemywatcher>()) guard->kill_watch("out");
    return;
  }
  if (!visitor.hasTag(tags::kHero)) return;
  // From here on the guards' rays can meet him again, even while the box is still disabled.
  visitor.setLayer(layers::kHero);
  setIndicator("tg2");
  if (auto* leaves = object().get<Box>()) {
    leaves->setEnabled(false);
    after(kDeafSeconds, [leaves = Ref<Box>(leaves)] { leaves->setEnabled(true); });
  }
  rustle(ComingOut);
}

void collisionhide::rustle(int clip) { bush->playClip(snd[clip]); }

void collisionhide::setIndicator(std::string_view trigger) {
  if (auto* indicator = hideui->get<Animator>()) indicator->setTrigger(trigger);
}

}  // namespace shabgard

/*
 * Turns the time that the detector light rests on a hidden item into a find. The light's trigger
 * events start and drop a countdown on the item; one that runs out sets the item's flag and gives
 * experience. On a later visit start() reads that flag and removes the item. The light passes its
 * contacts on to spirits in the same way.
 */
#include "world/finds/hidden_item.h"

#include "keys/codes.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound.h"
#include "platform/physics/shapes.h"
#include "platform/render/light.h"
#include "platform/scene/lookup.h"
#include "progression/level/experience.h"
#include "world/enemies/special/spirit.h"

namespace shabgard {
namespace {

constexpr float kSecondsToFind = 2;
constexpr float kSecondsToLinger = 5;
constexpr float kSecondsToVanishIfFoundBefore = 0.25f;
constexpr float kDetectorIntensity = 0.75f;

Collecting_item* hiddenItemOf(const Shape& shape) {
  return shape.object().hasTag("collectable") ? shape.object().get<Collecting_item>() : nullptr;
}

evil_en* spiritOf(const Shape& shape) {
  return shape.object().hasTag("evil") ? shape.object().get<evil_en>() : nullptr;
}

}  // namespace

void Collecting_item::start() {
  if (Xdif && !difficultyIs(codes::kExtreme)) object().hide();
  if (prefs().isSet(FlagKey(cl_name))) object().destroy(kSecondsToVanishIfFoundBefore);
}

void Collecting_item::DoneCollect() {
  inside = true;
  beFound();
}

void Collecting_item::StopCollect() {
  inside = false;
  // The countdown is dropped, not paused: 1.5 seconds of light, a gap and 1.5 seconds more find
  // nothing.
  stopRoutines();
}

Routine Collecting_item::beFound() {
  co_await wait(kSecondsToFind);
  // Two calls of DoneCollect() within the two seconds run two countdowns. The first to end sets
  // the flag and the second stops here, so the experience is given once.
  if (!inside || prefs().isSet(FlagKey(cl_name))) co_return;
  an->setTrigger("done");
  prefs().setFlag(FlagKey(cl_name));
  sound->play();
  callFirst("backbtn", "Secretshow", {"item"});
  if (auto* experience = find<levelsystem>()) experience->leveluphiddenitem();
  // Without its tag hiddenItemOf() passes it over, so light that returns during the five seconds
  // it lingers starts no new countdown.
  object().setTag(kUntagged);
  object().destroy(kSecondsToLinger);
}

void FIND_COLLECTABLE::start() { light2->intensity = kDetectorIntensity; }

void FIND_COLLECTABLE::triggerBegin(Shape& other) {
  if (auto* item = hiddenItemOf(other)) item->DoneCollect();
  if (auto* spirit = spiritOf(other)) spirit->OnEnemy();
}

void FIND_COLLECTABLE::triggerEnd(Shape& other) {
  if (auto* item = hiddenItemOf(other)) item->StopCollect();
  if (auto* spirit = spiritOf(other)) spirit->StopCollect();
}

// A light that has been put away hears no more of its contacts.
void FIND_COLLECTABLE::disable() {
  forEach<Collecting_item>([](Collecting_item& item) { item.StopCollect(); });
}

}  // namespace shabgard

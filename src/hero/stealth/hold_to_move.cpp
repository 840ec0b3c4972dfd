// The buttons that move the hero for as long as they are held: through a crawl passage, or pushing and
// pulling a heavy thing. They set his place at every physics step, past his body and his mover.

#include "hero/stealth/hold_to_move.h"

#include "hero/controller/walker.h"
#include "keys/stones.h"
#include "keys/hero.h"
#include "keys/tags.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound.h"
#include "platform/content/table.h"
#include "platform/physics/shapes.h"
#include "platform/store/preferences.h"

namespace shabgard {
namespace {

constexpr int kCrawlReward = 4;  ///< The camp's reward that quickens a crawl.

/// What the perks add to a step, from the group `holdToMove` of `tables/hero/tuning.yaml`.
struct PerkSteps {
  float lightCrawlBonus, mostWeightForLightCrawl;  ///< The dash stone's, with light equipment.
  float campCrawlBonus, pushPerkBonus;
  EXPOSE(lightCrawlBonus, mostWeightForLightCrawl, campCrawlBonus, pushPerkBonus)
};

const PerkSteps& perkSteps() {
  static const auto kSteps = tuning<PerkSteps>("hero/tuning", "holdToMove");
  return kSteps;
}

void setTrigger(const Ref<Object>& hero, std::string_view trigger) {
  if (auto* animator = hero->get<Animator>()) animator->setTrigger(trigger);
}
void resetTrigger(const Ref<Object>& hero, std::string_view trigger) {
  if (auto* animator = hero->get<Animator>()) animator->resetTrigger(trigger);
}
void playState(const Ref<Object>& hero, std::string_view state) {
  if (auto* animator = hero->get<Animator>()) animator->play(state);
}
/// His upper body, which does not fit into a crawl passage.
void setUpright(const Ref<Object>& hero, bool upright) {
  if (auto* upperBody = hero->get<Box>()) upperBody->setEnabled(upright);
}
void face(const Ref<Object>& hero, float direction, float scale) {
  hero->setScale({direction * scale, scale});
}

}  // namespace

// ---- Crawling

void crouchcheck::start() {
  if (wears(Stone::DashBlast) && prefs().get(keys::equipmentWeight) <= perkSteps().mostWeightForLightCrawl)
    speed += perkSteps().lightCrawlBonus;
  if (prefs().isSet(keys::campSkillReward(kCrawlReward))) speed += perkSteps().campCrawlBonus;
  player = findByTag(tags::kHero);
}

void crouchcheck::fingerDown(const Finger&) {
  pointerDown = true;
  setTrigger(player, "crouchmove");
  resetTrigger(player, "crouch");
  face(player, direction(), scale);
}

void crouchcheck::step() {
  player = findByTag(tags::kHero);
  if (!pointerDown) return;
  boxcollider->show();
  player->moveBy({direction() * speed, 0});
  if (requiredHoldTime <= 0) letGo();
}

void crouchcheck::letGo() {
  if (!pointerDown) return;
  boxcollider->show();
  setTrigger(player, "crouch");
  pointerDown = false;
}

void crouchcheck::carry() {
  player = findByTag(tags::kHero);
  setUpright(player, false);
  setTrigger(player, "crouch");
}

void crouchcheck::carryout() {
  // The passage is over: a finger still on a crawl button no longer lays him down when it lifts.
  if (Object* panel = object().parent()) {
    for (crouchcheck* button : panel->allInChildren<crouchcheck>(Search::All)) button->pointerDown = false;
  }
  const auto* passage = find<InteractionManager>();
  player->setScale({passage ? passage->xrot : scale, scale});
  setUpright(player, true);
  boxcollider->hide();
  if (kiandokht) resetTrigger(player, "crouch");
  playState(player, "Idle");
  if (auto* hero = player->get<Walker>()) hero->runandwalk();
}

void InteractionManager::update() { player = findByTag(tags::kHero); }

void InteractionManager::crouch() {
  player = findByTag(tags::kHero);
  if (auto* hero = player->get<Walker>()) hero->stop();
  xrot = player->scale().x;
  setTrigger(player, "crouch");
}

// ---- Pushing and pulling

void HeldPush::fingerDown(const Finger&) {
  draging->play();
  pointerDown = true;
  setTrigger(player, pushname);
  resetTrigger(player, "PushWait");
}

void HeldPush::fingerUp(const Finger&) {
  draging->stop();
  endPress();
}

void HeldPush::endPress() {
  if (!pointerDown) return;
  setTrigger(player, "PushWait");
  pointerDown = false;
}

void HeldPush::push(Vec2 shift) {
  player->moveBy(shift);
  objecttomove->moveBy(shift);
  if (requiredHoldTime > 0) return;
  onLongClick.fire();
  endPress();  // The scrape goes on until the finger is lifted.
}

void Drag::start() {
  player = findByTag(tags::kHero);
  for (const FlagKey& perk : {keys::firstPushPerk, keys::secondPushPerk}) {
    if (prefs().isSet(perk)) speed += perkSteps().pushPerkBonus;
  }
}

float Drag::direction() const {
  if (leftorright == "r") return 1;
  if (leftorright == "l") return -1;
  return 0;
}

void Drag::step() {
  player = findByTag(tags::kHero);
  if (pointerDown) push({direction() * speed, 0});
}

void Drag::carry() {
  player = findByTag(tags::kHero);
  face(player, leftorright == "l" ? -1 : 1, scale);
  if (auto* wheel = objecttomove->getInChildren<Circle>(Search::All)) wheel->setEnabled(false);
}

void Drag::carryout() {
  draging->stop();
  player->moveBy({speed, 0});
  if (auto* wheel = objecttomove->getInChildren<Circle>(Search::All)) wheel->setEnabled(true);
  playState(player, "Idle");
}

void DragL::start() { player = findByTag(tags::kHero); }

void DragL::step() {
  if (!pointerDown) return;
  for (const Ref<Object>& moved : {player, objecttomove}) moved->setZ(moved->z() + z);
  push({-speed, 0});
}

}  // namespace shabgard

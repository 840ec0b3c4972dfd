/*
 * Puts the chosen older gun in the hero's hands and takes it away again. playerAimCanvas looks up
 * the holder, hero and gun by tag at each update; its buttons then have GunLoad show the right
 * model, switch that component on or off, and trigger the hero's stance. The enabled state of
 * GunLoad is the shared signal: weaponoff reads it to make the sword transparent.
 */
#include "hero/older_set/older_guns.h"

#include "hero/controller/hero_controller.h"
#include "keys/armoury.h"
#include "keys/tags.h"
#include "platform/animation/animator.h"
#include "platform/render/sprite.h"
#include "platform/store/preferences.h"

namespace shabgard {
namespace {

constexpr std::string_view kHolderTag = "Gunplace", kGunTag = "Gun";

/// The ids up to `lastId`, from where the row before ends, share a model.
struct ModelRange {
  int lastId;
  Ref<Sprite> GunLoad::*model;
};
// Rows must stay in ascending order of lastId, since the first one that reaches the id wins. Id 22
// passes the row ending at 21 and takes SHAMKHAL; 25 takes DPIS. An id above 43 shows nothing.
constexpr ModelRange kModels[] = {
    {3, &GunLoad::PISTOL},     {8, &GunLoad::PISSHOTGUN}, {17, &GunLoad::SHAMKHAL}, {21, &GunLoad::SHOTGUN},
    {22, &GunLoad::SHAMKHAL},  {24, &GunLoad::SHOTGUN},   {31, &GunLoad::DPIS},     {32, &GunLoad::DOMPAR},
    {33, &GunLoad::SHOTGUN},   {40, &GunLoad::DOMPAR},    {41, &GunLoad::PISTOL},   {42, &GunLoad::SHOTGUN},
    {43, &GunLoad::PISSHOTGUN}};

}  // namespace

void GunLoad::start() {
  if (B == 1) GUNUP();
}

void GunLoad::GUNUP() {
  a = prefs().get(keys::olderGun);
  for (const ModelRange& range : kModels) {
    if (a > range.lastId) continue;
    show(this->*range.model);
    if (range.model == &GunLoad::DPIS) show(DPIS2);
    return;
  }
}

void GunLoad::show(const Ref<Sprite>& model) {
  model->object().show();
  // An id without a material leaves the sprite with the one it has.
  if (Gunmaterial.has(a)) model->material = Gunmaterial[a];
}

void GunLoad::GUNDIS() {
  for (const ModelRange& range : kModels) (this->*range.model)->object().hide();
  // The second pistol is in no row of the table, so it has to be hidden by name.
  DPIS2->object().hide();
}

void weaponoff::update() {
  const auto* holder = object().getInChildren<GunLoad>();
  sword->color.a = holder && holder->live() ? 0 : 1;
}

void GunAN::update() { playerAN = findByTag(kGunTag); }

void GunAN::fire() {
  if (auto* animator = playerAN->get<Animator>()) animator->setTrigger("Fire");
}

void playerAimCanvas::update() {
  playergun = findByTag(kHolderTag);
  player = findByTag(tags::kHero);
  gun = findByTag(kGunTag);
}

void playerAimCanvas::draw(std::string_view trigger, std::string_view offTrigger) {
  if (auto* holder = playergun->get<GunLoad>()) {
    // Reads the id afresh, so a gun chosen since the last draw is the one shown.
    holder->GUNUP();
    holder->setEnabled(true);
  }
  if (auto* animator = player->get<Animator>()) {
    animator->setTrigger(trigger);
    // Clears an off trigger that is still waiting, which could otherwise end the stance at once.
    animator->resetTrigger(offTrigger);
  }
}

void playerAimCanvas::putAway(std::string_view offTrigger) {
  gun->hide();
  if (auto* holder = playergun->get<GunLoad>()) holder->setEnabled(false);
  if (auto* animator = player->get<Animator>()) animator->setTrigger(offTrigger);
  if (auto* hero = player->get<playermovement>()) hero->runandwalk();
}

}  // namespace shabgard

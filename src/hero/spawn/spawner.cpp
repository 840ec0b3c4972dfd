/*
 * Spawns the level's hero, fits him to the scene and passes the level's events on to him. start()
 * makes him at the checkpoint or at this object, mirrors him if needed, prepares him and then asks
 * for his bonuses. The hooks go through `hero_`, which start() fills, so until then they do
 * nothing to him.
 */
#include "hero/spawn/spawner.h"

#include "hero/aim/aim.h"
#include "hero/controller/hero_controller.h"
#include "hero/spawn/bonuses.h"
#include "hero/spawn/checkpoint_holder.h"
#include "platform/animation/animator.h"

namespace shabgard {
namespace {

constexpr float kDisarmDelay = 1;        ///< By then he has taken his kit.
constexpr float kWalkOnlyDelay = 0.05f;  ///< By then he has started, which clears the flag.

}  // namespace

void playershow::start() {
  // A flag that is neither set nor cleared makes no hero at all.
  if (!checkpointdontspawn && !checkpointdontspawn.cleared()) return;
  const Ref<Object> made = checkpointdontspawn ? spawnAtCheckpoint() : pl.spawn(object().position());
  // Multiplies the scale, so a doubled hero turns from 2, 2 to -2, 2 and keeps his size.
  if (Vec2::atAngle(rot).x < 0) made->setScale(made->scale() * Vec2{-1, 1});

  hero_ = made->get<playermovement>();
  if (hero_) prepare(*hero_);
  // Asked only now, since the run looks the hero up by his tag at once.
  if (auto* bonuses = find<Power>()) bonuses->setafterskill();
}

Ref<Object> playershow::spawnAtCheckpoint() {
  gm = find<CHECKPOINTMNG>();
  const Ref<Object> made = pl.spawn(gm ? gm->lastcheckpoinpos : Vec2{});
  if (auto* animator = made->get<Animator>(); animator && b == 1) animator->setController(animatename);
  if (c == 1) made->setScale({kGiantScale, kGiantScale});
  return made;
}

void playershow::prepare(playermovement& hero) {
  if (Chill) {
    hero.GetChill();
    if (findByName("AIM")) {
      if (auto* aim = find<Aim_Manager>()) aim->RESET();
      hero.chill = true;
    }
  }
  if (weps.cleared()) hero.WEP3ACTIVATOR(false);
  if (noammo) hero.callLater("GetAmmo", kDisarmDelay);
}

void playershow::WEP3ACTIVE(Flag carried) {
  if (hero_) hero_->WEP3ACTIVATOR(carried);
}

void playershow::Flare_Activate() {
  if (hero_) hero_->flareAc();
}

void playershow::CHILLER() {
  if (hero_) hero_->GetChill();
}

void playershow::UNCHILLER() {
  if (hero_) hero_->GetUnChill();
}

Routine playershow::onlywalk() {
  co_await wait(kWalkOnlyDelay);
  if (hero_) hero_->walkonly = true;
}

void playershow::onlywalkOFF() {
  if (hero_) hero_->walkonly = false;
}

void playershow::Swordidle() {
  if (hero_) hero_->SWORDIDLE();
}

void playershow::Drone_Ac() {
  if (hero_) hero_->DroneActiveNotimer();
}

void playershow::MINIGUNHEATER() {
  if (hero_) hero_->MinigunHeat->show();
}

void playerpose::start() {
  gm = find<CHECKPOINTMNG>();
  // Without a checkpoint holder the object stays where the scene put it.
  if (gm) object().setPosition(gm->lastcheckpoinpos);
}

}  // namespace shabgard

/*
 * Handles what follows an enemy's death or wound: pieces that come loose, the sound of their
 * landing, blood on the screen and a delayed event. Random draws vary the fall, the clip and the
 * splash. `EnemyBase::mourn` sets a piece loose, and `disable` arms the blood again.
 */
#include "world/enemies/corpse.h"

#include "keys/tags.h"
#include "platform/audio/sound.h"
#include "platform/clock/random.h"
#include "platform/physics/body.h"
#include "platform/physics/shapes.h"
#include "platform/render/sprite.h"
#include "world/enemies/ranged_enemy.h"

namespace shabgard {
namespace {

constexpr int kHardestFall = 300;
constexpr float kDetachedSeconds = 60;
constexpr int kSplashes = 8;

}  // namespace

void RAGDoll_Cut::start() {
  // Drawn at the start, replacing any values set before; `Detaching` only reads them.
  a = randomInt(1, kHardestFall);
  b = randomInt(1, kHardestFall);
}

void RAGDoll_Cut::Detaching() {
  if (auto* sprite = object().get<Sprite>()) sprite->picture = {};
  // Freed from the enemy, so that the piece can outlast it.
  object().setParent(nullptr);
  Raggdoll->show();
  if (auto* body = object().getInChildren<Body>())
    body->addForce({static_cast<float>(b), static_cast<float>(a)});
  object().destroy(kDetachedSeconds);
}

void oncollisen_ragdoll::start() {
  // With four clips the index runs from 0 to 3, and the part keeps its clip for all its landings.
  a = randomInt(0, hitclip.count());
  hitgr->clip = hitclip[a];
}

void oncollisen_ragdoll::collisionBegin(Shape& other) {
  const bool ground = other.object().hasTag(tags::kGround) || other.object().hasTag("GR2");
  // A bounce while the clip still plays does not restart it.
  if (ground && !hitgr->playing()) hitgr->play();
}

void bloodeffect::TURNEFFECTON() {
  if (!EFFECT) return;
  // `BLOOD` must hold at least `kSplashes` objects.
  BLOOD[randomInt(0, kSplashes)]->show();
  EFFECT = false;
}

void ondeath::update() {
  const Enemy* enemy = nullptr;
  if (classes == "base") enemy = object().get<EnemyBase>();
  if (classes == "arrow") enemy = object().get<ENEMYARROWMAN>();
  // This holds in every frame after the death, so the running routine is what keeps a second
  // announcement from starting.
  if (enemy && (!enemy->alive() || enemy->health <= 0) && !announcement_.running())
    announcement_ = announce();
}

Routine ondeath::announce() {
  co_await wait(sec);
  thishappend.fire();
  // Ends the updates, which would otherwise announce the same death again.
  removeComponent();
}

}  // namespace shabgard

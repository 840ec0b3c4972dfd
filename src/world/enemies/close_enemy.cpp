// What is particular to `EnemyBase`.

#include <algorithm>

#include "combat/kill.h"
#include "hero/camera/camera_script.h"
#include "keys/layers.h"
#include "keys/world.h"
#include "platform/audio/sound.h"
#include "world/enemies/attack_boxes.h"
#include "world/enemies/corpse.h"
#include "world/enemies/difficulty.h"
#include "world/enemies/enemy.h"
#include "world/enemies/hit_boxes.h"
#include "world/enemies/spoils.h"
#include "world/enemies/strike.h"
#include "world/hazards/blasts.h"

namespace shabgard {
namespace {

constexpr float kShieldPush = 500, kBodyPush = 300;
constexpr float kStaggerSeconds = 0.45f;
constexpr float kTopHordeStrike = 20;
constexpr float kCorpseFallsAfter = 0.1f;
constexpr float kSelfDestructSeconds = 5.1f;

}  // namespace

EnemyBase::EnemyBase() : Enemy({.walkTrigger = "walk", .kickForce = 3550, .deathsByBlow = 3}) {}

void EnemyBase::fitDifficulty() { wait += toughen(difficultyRow().footman).chaseDelay; }

void EnemyBase::joinHorde() {
  Enemy::joinHorde();
  // The buff is added before the cap: 15 with a buff of 8 makes 23 and is cut to 20. A strike
  // already above 20 is lowered too.
  if (auto* strike = object().getInChildren<Enemytrap>()) {
    strike->attackdamage += static_cast<float>(hordeBuff("dmg"));
    strike->attackdamage = std::min(strike->attackdamage, kTopHordeStrike);
  }
}

void EnemyBase::chaseplayer() {
  Enemy::chaseplayer();
  // Checked after the common chase has run. Only a living bomber with a target and `bomberonoroff`
  // at 0 goes on to start its bomb.
  if (!alive() || !player1 || !Bomber || bomberonoroff != 0) return;
  if (auto* bomb = object().get<BOMBERCODE>()) bomb->attackstart();
}

void EnemyBase::AttackPL() {
  if (auto* strike = object().getInChildren<Enemytrap>()) strike->Attack();
}

void EnemyBase::SELFBOMB() {
  Self_bomb.spawnAt(bombtimer);
  shakeCamera(2, 0.3f);
}

void EnemyBase::changetoshield() { object().setLayer(layers::kShielding); }
void EnemyBase::changetonormal() { object().setLayer(layers::kEnemy); }

void EnemyBase::takedamageEN(float damage) { sufferBlow(damage, kShieldPush, kBodyPush); }

void EnemyBase::takedamageENBL(float damage, std::string_view kind) {
  showDamage(kind == "gn" ? damage * 2 : damage);
  sufferShot(damage);
}

void EnemyBase::stagger(bool flinches) {
  // Without a flinch the attack box stays as it is, but `CANWALK1` still runs and restores the
  // speed later.
  if (flinches) armAttackBox(false);
  CANWALK1();
}

Routine EnemyBase::CANWALK1() {
  // Qualified because `wait` alone would name the enemy's own member, the one that `fitDifficulty`
  // lengthens.
  co_await shabgard::wait(kStaggerSeconds);
  // Life is tested after the wait, so an enemy that died during its stagger does not get its
  // attack box back.
  armAttackBox(alive());
  movespeed = speedholder;
}

void EnemyBase::armAttackBox(bool armed) {
  // Switches the component and not its object; `enemycombatlvl::triggerBegin` looks at that switch
  // before it attacks.
  if (auto* box = object().getInChildren<enemycombatlvl>(Search::All)) box->setEnabled(armed);
}

void EnemyBase::takedamageHead(float damage) {
  // What `sufferHeadShot` returns replaces the incoming damage for the shield and the bleeding
  // below.
  damage = sufferHeadShot(damage);
  if (Cyborg == "h") return;
  // A shield takes the hit in place of the body: this path neither bleeds nor checks for death.
  if (shielded()) {
    wearShield(damage);
    return stopchasingplayer();
  }
  bleed(damage);
  if (ENBIG.cleared()) CANWALK();
  dieIfShotDead();
}

void EnemyBase::takedamageFoot(float damage) {
  // The rest happens only when `sufferLegShot` returns true. The head's hit box is then removed
  // before the enemy lies down.
  if (!sufferLegShot(damage, Foot[2])) return;
  shakeCamera(5, 0.4f);
  destroyHitBox<EN_HEAD>(object());
  lieDown();
}

// A bomber pays no experience: its own blast may have ended it.
void EnemyBase::describe(Kill& kill) const {
  kill.kind = entype;
  kill.farjamSign = entype;
  // The sorts are not exclusive: an elite bomber is entered under both, and still gives no
  // experience.
  if (Bomber) kill.sorts.push_back(keys::bomberKills);
  if (ELITE) kill.sorts.push_back(keys::eliteKills);
  if (Bomber) kill.experience = Experience::None;
  kill.judged = true;
}

void EnemyBase::mourn() {
  // The corpse is looked up when the delay ends, not now. `Detaching` takes it off its parent, so
  // it is not destroyed along with the enemy.
  after(kCorpseFallsAfter, [this] {
    if (auto* corpse = object().getInChildren<RAGDoll_Cut>()) corpse->Detaching();
  });
  if (selfdest) {
    bombtimer->show();
    // At 5.1 s this comes well after the corpse has been detached at 0.1 s.
    object().destroy(kSelfDestructSeconds);
  }
  // For a bomber, neither the attack box nor the death sound is touched here.
  if (!Bomber) {
    armAttackBox(false);
    die->play();
  }
}

}  // namespace shabgard

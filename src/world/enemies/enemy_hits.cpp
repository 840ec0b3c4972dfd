// What hits do to an enemy, short of its death.

#include "hero/camera/camera_script.h"
#include "hero/melee/melee.h"
#include "keys/world.h"
#include "platform/animation/animator.h"
#include "platform/clock/random.h"
#include "platform/physics/shapes.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "world/enemies/damage_number.h"
#include "world/enemies/difficulty.h"
#include "world/enemies/enemy.h"
#include "world/enemies/hit_boxes.h"
#include "combat/kill.h"
#include "world/enemies/spoils.h"

namespace shabgard {
namespace {

constexpr float kHeavyBlow = 49;
constexpr float kFlinchingBlow = 30;
constexpr int kShotsPerFlinch = 3;
constexpr float kKickPauseSeconds = 1;
constexpr float kHeadShotFactor = 2, kRushHeadShotBonus = 20;
constexpr float kHeadlessSlowdown = 1.5f, kLeglessSlowdown = 1.75f;
constexpr Color kNumberColor = Color::bytes(224, 88, 33);

struct Shake {
  float intensity, seconds;
  void operator()() const { shakeCamera(intensity, seconds); }
};
constexpr Shake kBlowShake{1.25f, 0.12f}, kKickShake{4, 0.25f}, kAimedShotShake{3, 0.2f};

constexpr Vec2 kCrawlOffset{0, 0.21f}, kCrawlSize{5.63f, 1.95f};
constexpr float kCrawlHeight = 0.85f;
/// The children that hold the strike point and the attack box, and how far ahead a crawler has them.
constexpr std::pair<std::string_view, float> kCrawlAnchors[] = {{"GameObject", 2.94f},
                                                                {"GameObject (1)", 1.07f}};

}  // namespace

void Enemy::takeDamage(const Damage& damage) {
  switch (damage.kind) {
    case HitKind::Shot: return takeShot(damage.amount);
    case HitKind::Shell: return takeShell(damage.amount);
    case HitKind::Blow: return takeBlow(damage.amount);
    // The fraction of a kick's damage is dropped: 12.9 becomes 12.
    case HitKind::Kick: return TAKEAKICK(static_cast<int>(damage.amount));
  }
}

// The preference has three cases: on shows the number, off makes it transparent and stops its
// animation, and a value that is neither changes only the text.
void Enemy::showDamage(float damage) {
  Text* text = dmgtxt->get<Text>();
  if (!text) return;
  text->setText(damage);
  if (prefs().isSet(keys::damageNumbers)) {
    dmgtxt->show();
    text->color = kNumberColor;
    if (auto* number = dmgtxt->get<textrotation>()) number->randoman();
  } else if (prefs().is(keys::damageNumbers, keys::damageNumbers.mark(false))) {
    text->color = Color::bytes(0, 0, 0, 0);
    if (auto* motion = dmgtxt->get<Animator>()) motion->setEnabled(false);
  }
}

// Damage beyond what the shield has left is not passed on to health. A hit of 50 on a shield with
// 20 of 100 left gives -30: the shield breaks, and the body loses nothing.
void Enemy::wearShield(float damage) {
  healthSH -= damage;
  healthbarSH->setFill(healthSH / starthealthSH);
  animator->setBool("shieldBroken", !shielded());
}

// Does not look for death, so each caller tests the health afterwards.
void Enemy::bleed(float damage) {
  health -= damage;
  healthbar->setFill(health / starthealth);
  bloodinstiate.spawnAt(bloodplaceAndhieldasarplace);
}

void Enemy::flinch() { animator->setTrigger(footgethurt ? "hurtLeg" : "hurt"); }

void Enemy::dieIfShotDead() {
  if (health > 0) return;
  // Has to be set before `Die`, which chooses the gun's death and its credit by it.
  dietype = "t";
  Die();
}

void Enemy::sufferBlow(float damage, float shieldPush, float bodyPush) {
  showDamage(damage);
  kBlowShake();
  if (shielded()) {
    if (damage >= kHeavyBlow) pushBack(shieldPush);
    SHIELDASARinstiate.spawnAt(bloodplaceAndhieldasarplace);
    return wearShield(damage);
  }
  bleed(damage);
  if (!animator->inState("ENEMYGIJ")) {
    // Both limits are inclusive. A blow of 35 makes an enemy flinch without pushing it, and one of
    // 49 does both. A big enemy is pushed but does not flinch, unless the hero carries a rare
    // sword.
    if (damage >= kHeavyBlow) pushBack(bodyPush);
    if ((damage >= kFlinchingBlow && ENBIG.cleared()) || carriesRareSword()) flinch();
  }
  // Calls `Die` directly and leaves `dietype` at "f", so that no gun gets the credit.
  if (health <= 0) Die();
}

// Shows no number itself; the caller does that first, since the amount shown may differ from the
// damage done.
void Enemy::sufferShot(float damage) {
  if (shielded()) {
    SHIELDASARinstiate.spawnAt(bloodplaceAndhieldasarplace);
    return wearShield(damage);
  }
  bleed(damage);
  if (ENBIG.cleared()) {
    movespeed = 0;
    // About one shot in three flinches. `stagger` is told of it, so that each kind can answer the
    // two cases differently.
    const bool flinches = oneIn(kShotsPerFlinch);
    if (flinches) flinch();
    stagger(flinches);
  }
  dieIfShotDead();
}

// For the length of the pause `update` neither chases nor closes in, so it cannot undo the push.
// The push itself happens in `step`, once `knockback` is set.
void Enemy::TAKEAKICK(int damage) {
  kickhold = true;
  after(kKickPauseSeconds, [this] { kickhold = false; });
  flinch();
  stopchasingplayer1();
  kKickShake();
  const playercombat* kicker = find<playercombat>();
  showDamage(static_cast<float>(kicker ? kicker->kickdamage : damage));
  knockback = true;
  if (shielded()) return wearShield(static_cast<float>(damage));
  // Lowers health without `bleed`, as a kick draws no blood.
  health -= static_cast<float>(damage);
  healthbar->setFill(health / starthealth);
  if (health <= 0) Die();
}

float Enemy::sufferHeadShot(float damage) {
  kAimedShotShake();
  if (Cyborg == "t" || Cyborg == "h") {
    healthHead -= damage;
    Headasarinstiate.spawnAt(Head);
    // `headLost_` lets an armoured head break only once: `Cyborg` stays "t" and `healthHead` stays
    // at or below 0, so the other tests would pass again.
    if (healthHead <= 0 && !headLost_) {
      Head->hide();
      animator->setTrigger("gij");
      if (Cyborg == "h") {
        // From here the head is bare, so the shot that breaks the helmet also gets the bonus
        // below.
        Cyborg = "f";
        rewardBrokenHelmet();
      } else {
        headLost_ = true;
        destroyHitBox<EN_HEAD>(object());
        // Taken from `speedholder`, because `update` would overwrite a change to `movespeed`.
        speedholder -= kHeadlessSlowdown;
        rewardBrokenHead();
      }
    }
  }
  if (Cyborg == "f") {
    // A shot of 30 becomes 60, or 80 in a rush. An armoured head never gets here, so its damage is
    // returned unchanged.
    damage = damage * kHeadShotFactor + (inRush() ? kRushHeadShotBonus : 0);
    prefs().add(keys::bareHeadshots);
    bloodinstiate.spawnAt(bloodplaceAndhieldasarplace);
  }
  showDamage(damage);
  return damage;
}

// The legs have a health of their own, and nothing is taken from `health` here. Once they are
// gone, further shots still show a number but return false, so the slowdown applies once.
bool Enemy::sufferLegShot(float damage, const Ref<Object>& place) {
  kAimedShotShake();
  showDamage(damage);
  healthFoot -= damage;
  Headasarinstiate.spawnAt(place);
  if (healthFoot > 0 || footgethurt) return false;
  loseLegs();
  speedholder -= kLeglessSlowdown;
  return true;
}

// `footgethurt` switches the walk, hurt and death animations to those of a crawler. `Foot` must
// hold both legs, as neither entry is checked.
void Enemy::loseLegs() {
  footgethurt = true;
  destroyHitBox<EN_FOOT>(object());
  Foot[0]->hide();
  Foot[1]->hide();
  animator->setTrigger("Leg_Dest");
}

void Enemy::lieDown() {
  if (Box* box = object().get<Box>()) {
    box->offset = kCrawlOffset;
    box->size = kCrawlSize;
  }
  for (const auto& [name, ahead] : kCrawlAnchors) {
    if (Object* anchor = object().child(name)) anchor->setLocalPosition({ahead, kCrawlHeight});
  }
  bloodplaceAndhieldasarplace->setLocalPosition({0, kCrawlHeight});
  // A pending upright walk must not play on a crawler.
  animator->resetTrigger("walk");
}

void Enemy::Heal(int amount) {
  // Keeps an enemy without health from being brought back. Otherwise 50 of 100 healed by 20 gives
  // 70 of 120, so the bar rises from 0.5 to about 0.58, not to 0.7.
  if (health <= 0) return;
  health += static_cast<float>(amount);
  starthealth += static_cast<float>(amount);
  healthbar->setFill(health / starthealth);
}

}  // namespace shabgard

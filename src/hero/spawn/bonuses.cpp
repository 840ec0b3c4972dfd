/*
 * Turns skill levels and prestige into the hero's stats, a second after each call. setafterskill()
 * finds the hero, waits, then improves his guns, movement and melee. Stats that are added to go
 * through stillOwed(), which records the amount in `given_`; stats that are replaced go through
 * setIfEarned(), which needs no record. That lets runs repeat or overlap, as when both start() and
 * the spawner ask for one, without giving a bonus twice.
 */
#include "hero/spawn/bonuses.h"

#include <utility>

#include "hero/aim/aim.h"
#include "hero/controller/hero_controller.h"
#include "hero/controls/action_cooldowns.h"
#include "hero/controls/dash_buttons.h"
#include "hero/melee/melee.h"
#include "hero/skills.h"
#include "keys/tags.h"

namespace shabgard {
namespace {

constexpr float kDelay = 1;  ///< By then the hero has taken his own numbers.

// What each skill gives at levels 1 to 4. A 0 gives nothing.
constexpr int kRegenerationHealth[] = {10, 15, 20, 30};
constexpr float kRecoilRelief[] = {0.02f, 0, 0.07f, 0};
constexpr float kBulletSpeed[] = {0, 100, 0, 200};
constexpr float kKickCooldown[] = {2, 2, 2, 2};
constexpr int kKickDamage[] = {0, 3, 8, 8};
constexpr float kKickReach[] = {0, 0, 0, 0.4f};
constexpr float kDashForce[] = {300, 300, 600, 600};
constexpr float kSecondHeroDashForce[] = {300, 0, 600, 0};
constexpr float kDashHaste[] = {0, 0.5f, 0, 0.5f};
constexpr float kJumpForce[] = {45, 45, 90, 90};
constexpr float kJumpCooldown[] = {0, 2.25f, 2.25f, 2.1f};
constexpr float kSwordReach[] = {0.1f, 0.1f, 0.1f, 0.1f};
constexpr int kLightDamage[] = {0, 1, 1, 1};
constexpr int kHeavyDamage[] = {0, 0, 1, 1};

/// What prestige gives from one rank on.
struct RankBonus {
  int rank, bonus;

  int earned() const { return hasPrestige(rank) ? bonus : 0; }
};
constexpr RankBonus kRankLightDamage{6, 2}, kRankHeavyDamage{8, 2}, kRankRegeneration{14, 5},
    kRankDashForce{18, 150};

/// The part of `earned` that has not been given yet, which from now on counts as given.
template <class Number>
Number stillOwed(Number earned, Number& given) {
  // A level may give less than the one before; what was given then stays. Bullet speed: level 2
  // adds 100, level 3 earns 0 and adds nothing, level 4 earns 200 and adds the missing 100.
  if (earned <= given) return 0;
  return earned - std::exchange(given, earned);
}

template <class Number>
void setIfEarned(Number& stat, Number earned) {
  // 0 means no gift here, so the stat keeps its number instead of being wiped.
  if (earned != 0) stat = earned;
}

}  // namespace

Routine Power::setafterskill() {
  player = findByTag(tags::kHero);
  co_await wait(kDelay);
  if (auto* hero = player->get<playermovement>()) {
    // Set and not added: regeneration level 3 with prestige rank 14 gives 20 + 5 = 25 on every
    // run.
    setIfEarned(hero->regnatehp,
                giftOf(Skill::Regeneration, kRegenerationHealth) + kRankRegeneration.earned());
    improveGuns(*hero);
    improveMovement(*hero);
  }
  if (auto* melee = player->get<playercombat>()) improveMelee(*melee);
}

void Power::improveGuns(playermovement& hero) {
  hero.bulletSpeed += stillOwed(giftOf(Skill::MainGun, kBulletSpeed), given_.bulletSpeed);
  hero.bulletSpeedPis += stillOwed(giftOf(Skill::Pistol, kBulletSpeed), given_.pistolBulletSpeed);
  if (auto* aim = find<Aim_Manager>()) {
    setIfEarned(aim->aimpowerreduce, giftOf(Skill::MainGun, kRecoilRelief));
    setIfEarned(aim->aimpowerreducepistol, giftOf(Skill::Pistol, kRecoilRelief));
  }
}

void Power::improveMovement(playermovement& hero) {
  // Level 2 at rank 18 gives the first hero 300 + 150 = 450, and the second only the 150.
  const float dashForce =
      giftOf(Skill::Dash, verazuz ? kSecondHeroDashForce : kDashForce) + kRankDashForce.earned();
  hero.DashForce += stillOwed(dashForce, given_.dashForce);
  hero.JumpForce += stillOwed(giftOf(Skill::Jump, kJumpForce), given_.jumpForce);
  if (auto* buttons = find<dash>(); buttons && !verazuz) {
    // Subtracted, where the other gifts are added: level 2 takes 0.5 off, and later runs take
    // nothing more.
    buttons->sec -= stillOwed(giftOf(Skill::Dash, kDashHaste), given_.dashHaste);
  }
  if (auto* cooldowns = find<cooldown_attack>())
    setIfEarned(cooldowns->jumptm, giftOf(Skill::Jump, kJumpCooldown));
}

void Power::improveMelee(playercombat& melee) {
  melee.kickdamage += stillOwed(giftOf(Skill::Kick, kKickDamage), given_.kickDamage);
  melee.kickrange += stillOwed(giftOf(Skill::Kick, kKickReach), given_.kickReach);
  melee.attackrange += stillOwed(giftOf(Skill::Sword, kSwordReach), given_.swordReach);
  // Skill and rank are summed before the record is checked, since both share one entry: 1 + 2 = 3
  // at level 2 and rank 6.
  melee.lightdmg +=
      stillOwed(giftOf(Skill::Sword, kLightDamage) + kRankLightDamage.earned(), given_.lightDamage);
  melee.heavydmg +=
      stillOwed(giftOf(Skill::Sword, kHeavyDamage) + kRankHeavyDamage.earned(), given_.heavyDamage);
  if (auto* cooldowns = find<cooldown_attack>())
    setIfEarned(cooldowns->kicktm, giftOf(Skill::Kick, kKickCooldown));
}

}  // namespace shabgard

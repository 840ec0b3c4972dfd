// The swords' special powers, and all that strengthens the hero's swings during a level.

#include "armoury/equipped_weapon.h"
#include "hero/camera/camera_script.h"
#include "hero/controller/hero_controller.h"
#include "hero/controls/action_cooldowns.h"
#include "hero/controls/dash_buttons.h"
#include "hero/melee/melee.h"
#include "hero/shield/shield_button.h"
#include "hero/shots/bullet.h"
#include "keys/hero.h"
#include "keys/stones.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound.h"
#include "platform/clock/random.h"
#include "platform/content/table.h"
#include "platform/core/log.h"

namespace shabgard {
namespace {

constexpr int kFewestBolts = 3, kMostBolts = 5;

/// What strengthens his swings, from the group `swordPowers` of `tables/hero/tuning.yaml`.
struct Strengths {
  float blastZoom;                   ///< How far the view zooms in when the blast sword's power strikes.
  int furyBonus;                     ///< While the fury sword's power lasts.
  int lowHealthBonus;                ///< The wrath stone's, once, at low health.
  int fadingBonus;                   ///< What a power's strength loses when its time is up.
  int rageBonus, wrathfulRageBonus;  ///< Without and with the wrath stone.
  float powerUpSeconds;              ///< How long a level-up's strength lasts.
  int hordeLightCap, hordeHeavyCap;  ///< What the horde's buffs may raise his blows to.
  EXPOSE(blastZoom, furyBonus, lowHealthBonus, fadingBonus, rageBonus, wrathfulRageBonus, powerUpSeconds,
         hordeLightCap, hordeHeavyCap)
};

const Strengths& strengths() {
  static const auto kStrengths = tuning<Strengths>("hero/tuning", "swordPowers");
  return kStrengths;
}

/// The animation trigger of a sword's power; empty for a sword without one.
std::string_view powerOf(int sword) {
  switch (sword) {
    case kStormSword: return "spower";
    case kDashSword: return "rage";
    case kFurySword: return "spower2";
    case kBlastSword: return "spower3";
    default: return {};
  }
}

/// A bonus may pass the cap once; the next one brings the damage back to it.
void raiseToCap(int& damage, int bonus, int cap) { damage = damage >= cap ? cap : damage + bonus; }

}  // namespace

void playercombat::usePower() {
  const int sword = prefs().get(keys::sword);
  if (powerOf(sword).empty()) return;
  if (auto* cooldowns = find<cooldown_attack>()) cooldowns->SpowerOFF();
  hero_->stop();
  attack->setTrigger(powerOf(sword));

  if (sword == kDashSword) {
    if (auto* buttons = find<dash>()) buttons->PowerS3(resetdmg3);
    hero_->EFFECTPOWER();
  }
  if (sword == kFurySword) prefs().add(keys::eventFuryPowers);
  if (sword == kBlastSword && camerascript::Instance)
    camerascript::Instance->zoomerback(strengths().blastZoom);
  Slow();
}

void playercombat::attackMS() {
  msattack->play();
  const int bolts = static_cast<int>(start_transform_MS);
  if (bolts != start_transform_MS || bolts < kFewestBolts || bolts > kMostBolts) return;
  for (int i = 0; i < bolts; ++i) launch(MSbullet, barrelMS[i], MSForce);
}

void playercombat::attackMS3() {
  bigbangclone = bigbangms3.spawnAt(barrelMS3);
  shakeCamera(1, 0.3f);
  TIMEBACK1();
}

void playercombat::attackMS8() {
  bigbangclone = bigbangms8.spawnAt(barrelMS[0]);
  shakeCamera(4, 0.35f);
  TIMEBACK1();
}

Routine playercombat::ATTACKPOWERUPSW6() {
  if (!SW6HITSND) strengthen(strengths().furyBonus);  // It is taken away once, so it is given once.
  SW6HITSND = true;
  sw6effect->show();
  co_await wait(sw6time);
  POWERLOSSSW6_wepchang();
}

void playercombat::POWERLOSSSW6_wepchang() {
  if (!SW6HITSND) return;
  SW6HITSND = false;
  sw6effect->hide();
  strengthen(-strengths().furyBonus);
}

Routine playercombat::AttackpowerUp(int bonus) {
  lightdmg += bonus;
  co_await wait(strengths().powerUpSeconds);
  lightdmg -= bonus;
}

void playercombat::MAGICPOWERONLOWHP() { strengthen(strengths().lowHealthBonus); }

Routine playercombat::TIMEBACK2() {
  log("gaw");
  co_await wait(mstime);
  strengthen(-strengths().fadingBonus);
}

void playercombat::Hordedmg(int bonus, std::string_view type) {
  raiseToCap(lightdmg, type == "l" ? bonus : 0, strengths().hordeLightCap);
  raiseToCap(heavydmg, type == "h" ? bonus : 0, strengths().hordeHeavyCap);
}

void playercombat::RAGEON() {
  RAGEOF();
  rageBonus_ = wears(Stone::Wrath) ? strengths().wrathfulRageBonus : strengths().rageBonus;
  strengthen(rageBonus_);
  kickdamage += rageBonus_;
  attack->setTrigger("rage1");
  if (oneIn(2)) RAGESND->play();
}

void playercombat::RAGEOF() {
  strengthen(-rageBonus_);
  kickdamage -= rageBonus_;
  rageBonus_ = 0;
}

void playercombat::strengthen(int bonus) {
  lightdmg += bonus;
  heavydmg += bonus;
}

void playercombat::ShieldBroke() {
  shieldbrokeeffect->show();
  if (auto* button = shieldui->get<shield>()) button->DONERESET();
  if (hero_ && wears(Stone::ShieldBlast)) hero_->explo();
}

}  // namespace shabgard

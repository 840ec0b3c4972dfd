// An enemy's death, and the bookkeeping of the kill.

#include "armoury/keys.h"
#include "flow/modes/horde/stages.h"
#include "hero/controller/hero_controller.h"
#include "hero/keys.h"
#include "platform/animation/animator.h"
#include "platform/clock/random.h"
#include "platform/core/entry_at.h"
#include "platform/physics/body.h"
#include "platform/physics/shapes.h"
#include "platform/ui/image.h"
#include "progression/level/experience.h"
#include "rewards/purses/coin_manager.h"
#include "world/enemies/difficulty.h"
#include "world/enemies/enemy.h"
#include "world/enemies/hit_boxes.h"
#include "world/enemies/spoils.h"
#include "world/keys.h"

namespace shabgard {
namespace {

constexpr int kDecalDraws = 7;  ///< A draw beyond the list of decals leaves none.
constexpr int kWidestDecalTurn = 240;
constexpr float kHordeCorpseSeconds = 12;

constexpr std::string_view kDeaths[] = {"isdead", "isdead1", "isdead2"};
constexpr int kDeathsByGun = 2;

struct Experience {
  std::string_view difficulty;
  void (levelsystem::*gain)() = nullptr;
};
constexpr Experience kExperience[] = {
    {codes::kEasy, &levelsystem::levelupenemykillez},
    {codes::kNormal, &levelsystem::levelupenemykill},
    {codes::kHard, &levelsystem::levelupenemykillhard},
    {codes::kVeryHard, &levelsystem::levelupenemykillveryhard},
    {codes::kExtreme, &levelsystem::levelupenemykillveryhardX},
};

/// What is special about a kill with one model of gun.
struct GunKill {
  bool countsForEvent = false;
  bool gory = false;
  bool blowsAway = false;
};
constexpr GunKill kForEvent{.countsForEvent = true}, kGory{.gory = true};
constexpr GunKill kByShotgun{.gory = true, .blowsAway = true};
constexpr GunKill kMainGunKills[] = {{}, {}, kByShotgun, kGory, kForEvent, kForEvent, {}, kByShotgun, {}};
constexpr GunKill kPistolKills[] = {{}, kForEvent, {}, {}, {}, {}, {}, {}};

}  // namespace

void Enemy::Die() {
  if (diecount != 0) return;
  diecount = 1;
  dropSupplies();
  fall();

  if (carriesRareSword()) prefs().add(keys::eventRareSwordKills);
  prefs().add(keys::kills);
  prefs().add(keys::eventKills);
  countKill(enmodel);
  if (dietype == "f") playDeath(temper_.deathsByBlow);
  if (dietype == "t") creditGun();

  if (auto* purse = find<CoinManager>()) surv ? purse->ADDCoinSurv() : purse->ADDCoin();
  if (surv) {
    if (auto* score = object().get<getpoint>()) score->Point_Add();
    prefs().add(keys::hordeDeaths);
    object().destroy(kHordeCorpseSeconds);
  }
  object().setTag(kUntagged);
  dietype = "dead";
  mourn();
  setEnabled(false);
}

// The corpse stays where it is and is in nobody's way.
void Enemy::fall() {
  if (Cyborg != "t" && bloodplaceAndhieldasarplace) {
    const Template& decal = blooddecal[randomInt(0, kDecalDraws)];
    decal.spawn(bloodplaceAndhieldasarplace->position(), static_cast<float>(randomInt(0, kWidestDecalTurn)));
  }
  rb2d->freezeY = true;
  stopchasingplayer();
  for (const Ref<Image>& bar : {healthbar, healthbarbg, healthbarSH}) bar->setEnabled(false);
  if (Box* box = object().get<Box>()) box->setEnabled(false);
  destroyHitBox<EN_HEAD>(object());
  if (!destroyHitBox<EN_FOOT>(object())) {
    if (Circle* circle = object().get<Circle>()) circle->setEnabled(false);
  }
}

void Enemy::giveExperience() {
  const playermovement* hero = findHero();
  if (!hero || hero->PLNAME != "PLAYER") return;
  const auto gain = surv ? &levelsystem::levelupenemykill : rowOfDifficulty(kExperience).gain;
  if (auto* bar = find<levelsystem>(); bar && gain) (bar->*gain)();

  if (surv) {
    prefs().add(keys::hordeKills);
    if (inRush()) prefs().add(keys::eventRushKills);
  } else if (difficultyIs(codes::kExtreme)) {
    prefs().add(keys::extremeKills);
    prefs().add(keys::eventExtremeKills);
  }
}

void Enemy::creditGun() {
  const bool pistol = prefs().is(keys::gunInHand, "p");
  if (!pistol && !prefs().is(keys::gunInHand, "r")) return playDeath(kDeathsByGun);
  const int model = prefs().get(pistol ? keys::pistol : keys::mainGun);
  const GunKill* kill = pistol ? entryAt(kPistolKills, model) : entryAt(kMainGunKills, model);
  if (!kill) return playDeath(kDeathsByGun);

  const IntKey counter = pistol ? keys::pistolKills(model) : keys::mainGunKills(model);
  prefs().add(counter);
  if (kill->countsForEvent) prefs().add(IntKey{counter.name(), "_event4"});
  if (kill->gory) Bigbloodinstiate.spawnAt(bloodplaceAndhieldasarplace);
  kill->blowsAway && !footgethurt ? animator->setBool("isdeadSH", true) : playDeath(kDeathsByGun);
}

void Enemy::playDeath(int choices) {
  animator->setBool(footgethurt ? "isdeadLeg" : kDeaths[randomInt(0, choices)], true);
}

}  // namespace shabgard

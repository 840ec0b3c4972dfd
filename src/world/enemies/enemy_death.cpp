// An enemy's death, and the bookkeeping of the kill.

#include "armoury/weapon_stats.h"
#include "combat/kill.h"
#include "keys/armoury.h"
#include "keys/hero.h"
#include "keys/world.h"
#include "platform/animation/animator.h"
#include "platform/clock/random.h"
#include "platform/physics/body.h"
#include "platform/physics/shapes.h"
#include "platform/store/preferences.h"
#include "platform/ui/image.h"
#include "world/enemies/enemy.h"
#include "world/enemies/hit_boxes.h"
#include "world/enemies/spoils.h"

namespace shabgard {
namespace {

constexpr int kDecalDraws = 7;  ///< A draw beyond the list of decals leaves none.
constexpr int kWidestDecalTurn = 240;
constexpr float kHordeCorpseSeconds = 12;

constexpr std::string_view kDeaths[] = {"isdead", "isdead1", "isdead2"};
// Draws from the first two names above, so a gun's death never plays `isdead2`.
constexpr int kDeathsByGun = 2;

}  // namespace

// `diecount` is raised before anything else, so a second call during or after the death does
// nothing. `dietype` must be set by then: "f" plays a blow's death, "t" credits the gun in hand.
void Enemy::Die() {
  if (diecount != 0) return;
  diecount = 1;
  dropSupplies();
  fall();

  Kill kill{.body = &object(), .model = enmodel, .horde = bool(surv)};
  if (dietype == "f") playDeath(temper_.deathsByBlow);
  if (dietype == "t") creditGun(kill);
  if (surv) object().destroy(kHordeCorpseSeconds);
  object().setTag(kUntagged);
  dietype = "dead";
  // The kind fills in its share before the record is made, as `recordKill` needs the whole of it.
  describe(kill);
  recordKill(kill);
  mourn();
  setEnabled(false);
}

// The corpse stays where it is and is in nobody's way.
void Enemy::fall() {
  if (Cyborg != "t" && bloodplaceAndhieldasarplace) {
    // With 4 decals in the list, draws of 0 to 3 leave one and draws of 4 to 6 leave none.
    const Template& decal = blooddecal[randomInt(0, kDecalDraws)];
    decal.spawn(bloodplaceAndhieldasarplace->position(), static_cast<float>(randomInt(0, kWidestDecalTurn)));
  }
  // Comes before the shapes are turned off, since without them nothing would hold the body up.
  rb2d->freezeY = true;
  stopchasingplayer();
  // This is what makes `alive` false; chase steps still queued then only set the velocity to zero.
  for (const Ref<Image>& bar : {healthbar, healthbarbg, healthbarSH}) bar->setEnabled(false);
  if (Box* box = object().get<Box>()) box->setEnabled(false);
  destroyHitBox<EN_HEAD>(object());
  // The circle is turned off only where no leg box was found to destroy, as after the legs are
  // lost.
  if (!destroyHitBox<EN_FOOT>(object())) {
    if (Circle* circle = object().get<Circle>()) circle->setEnabled(false);
  }
}

void Enemy::creditGun(Kill& credit) {
  const bool pistol = prefs().is(keys::gunInHand, "p");
  // With neither a pistol ("p") nor a main gun ("r") in hand, or with no stats for its model, the
  // enemy still dies visibly, but no gun is credited.
  if (!pistol && !prefs().is(keys::gunInHand, "r")) return playDeath(kDeathsByGun);
  const int model = prefs().get(pistol ? keys::pistol : keys::mainGun);
  const GunStats* gun = pistol ? pistolStats(model) : mainGunStats(model);
  if (!gun) return playDeath(kDeathsByGun);

  credit.gun = pistol ? keys::pistolKills(model) : keys::mainGunKills(model);
  credit.gunEvent = gun->killsForEvent;
  if (gun->gory) Bigbloodinstiate.spawnAt(bloodplaceAndhieldasarplace);
  // A crawler has no blown-away death, so it goes to `playDeath`, which picks `isdeadLeg` whatever
  // the number of choices.
  gun->blowsAway && !footgethurt ? animator->setBool("isdeadSH", true) : playDeath(kDeathsByGun);
}

void Enemy::playDeath(int choices) {
  animator->setBool(footgethurt ? "isdeadLeg" : kDeaths[randomInt(0, choices)], true);
}

}  // namespace shabgard

/*
 * Deals the horde's perk cards and applies what comes of them. A perk or buff is a plain number
 * that picks a table row here and a text or picture in the component's lists. HORDE_GPERK draws
 * three numbers for the cards, and GetPerk turns the pressed card back into its number. The hero's
 * perk is given first, then a buff is drawn, and last the stage manager places the next
 * environment. Handicaps end through routines that wait for the seconds in the shared `timer`.
 */
#include "flow/modes/horde/perks.h"

#include "flow/modes/horde/stages.h"
#include "hero/controller/hero_controller.h"
#include "hero/controls/control_panels.h"
#include "hero/melee/melee.h"
#include "keys/tags.h"
#include "platform/clock/random.h"
#include "platform/core/entry_at.h"
#include "platform/input/input.h"
#include "platform/render/light.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace shabgard {
namespace {

enum class Gift { Health, ExtraLives, Ammunition, Strike, Drone, Launcher, Flamethrower, Minigun };

/// A perk for the hero: what the hero's controller or sword is told.
struct Perk {
  Gift gift;
  int amount;
  std::string_view kind = "";  ///< The ammunition or the strike, or what the horde's lives are told.
};

// The position is the perk's number, so the rows must keep the order of PERKPIC and PERKTXT.
// Number 11, for example, calls ammoADDhorde(3, "g").
constexpr Perk kHeroPerks[GOODPERK_HORDE::kPerks] = {
    {Gift::Health, 10},
    {Gift::Health, 20},
    {Gift::Health, 30},
    {Gift::ExtraLives, 2, "set"},
    {Gift::Ammunition, 10, "r"},
    {Gift::Ammunition, 20, "r"},
    {Gift::Ammunition, 30, "r"},
    {Gift::Ammunition, 10, "p"},
    {Gift::Ammunition, 20, "p"},
    {Gift::Ammunition, 30, "p"},
    {Gift::Ammunition, 2, "g"},
    {Gift::Ammunition, 3, "g"},
    {Gift::Ammunition, 4, "g"},
    {Gift::Strike, 1, "l"},
    {Gift::Strike, 2, "l"},
    {Gift::Strike, 3, "l"},
    {Gift::Strike, 5, "h"},
    {Gift::Launcher, 1, "gn"},
    {Gift::Launcher, 2, "gn"},
    {Gift::Flamethrower, 1, "fl"},
    {Gift::Flamethrower, 2, "fl"},
    {Gift::Drone, 60},
    {Gift::Drone, 90},
    {Gift::Drone, 140},
    {Gift::Drone, 200},
    {Gift::Minigun, 1, "mn"},
    {Gift::Minigun, 2, "mn"},
};

enum class Handicap { None, NoDodge, NoJump, Darkness };

/// A buff for the enemies: a total that grows, or a handicap of the hero for some seconds.
struct Buff {
  // Points at one of the seven totals, so that a single line can raise whichever the row names;
  // null for a handicap.
  int GOODPERK_HORDE::*total;
  // Added to the total, or the seconds that the handicap lasts.
  int amount;
  Handicap handicap = Handicap::None;
};

// The order must match PERKBADTXT. Numbers 0 to 18 raise a total, 19 to 26 are handicaps: number
// 20 takes the dodge away for 60 seconds.
constexpr Buff kEnemyBuffs[GOODPERK_HORDE::kPerks] = {
    {&GOODPERK_HORDE::cyborgheal, 15}, {&GOODPERK_HORDE::cyborgheal, 30}, {&GOODPERK_HORDE::cyborgheal, 40},
    {&GOODPERK_HORDE::cyborgheal, 50}, {&GOODPERK_HORDE::cyborgspeed, 2}, {&GOODPERK_HORDE::cyborgspeed, 3},
    {&GOODPERK_HORDE::cyborgdmg, 2},   {&GOODPERK_HORDE::cyborgdmg, 3},   {&GOODPERK_HORDE::humanheal, 15},
    {&GOODPERK_HORDE::humanheal, 30},  {&GOODPERK_HORDE::humanheal, 40},  {&GOODPERK_HORDE::humanheal, 50},
    {&GOODPERK_HORDE::humanarmor, 15}, {&GOODPERK_HORDE::humanarmor, 30}, {&GOODPERK_HORDE::humanarmor, 50},
    {&GOODPERK_HORDE::humanspeed, 1},  {&GOODPERK_HORDE::humanspeed, 2},  {&GOODPERK_HORDE::humandmg, 1},
    {&GOODPERK_HORDE::humandmg, 2},    {nullptr, 45, Handicap::NoDodge},  {nullptr, 60, Handicap::NoDodge},
    {nullptr, 90, Handicap::NoDodge},  {nullptr, 45, Handicap::NoJump},   {nullptr, 60, Handicap::NoJump},
    {nullptr, 90, Handicap::NoJump},   {nullptr, 60, Handicap::Darkness}, {nullptr, 90, Handicap::Darkness},
};

constexpr float kDarkness = 0.25f;

void setLight(const Ref<Object>& holder, float intensity) {
  if (Light* light = holder->get<Light>()) light->intensity = intensity;
}

}  // namespace

void GOODPERK_HORDE::HORDE_GPERK() {
  BASEOBJ->show();
  // The numbers serve as indices, so they must stay within 0 to 26, with the upper bound left out.
  // The loops below redraw until all three differ, which can end only while there are at least
  // three perks.
  a = randomInt(0, kPerks);
  b = randomInt(0, kPerks);
  c = randomInt(0, kPerks);
  while (b == a) b = randomInt(0, kPerks);
  while (c == b || c == a) c = randomInt(0, kPerks);
  showCard(P1, a);
  showCard(P2, b);
  showCard(P3, c);
}

// A card that lacks the "Image" or "TXT" child simply goes without that part. PERKPIC and PERKTXT
// need an entry for every perk number.
void GOODPERK_HORDE::showCard(const Ref<Object>& card, int perk) {
  if (!card) return;
  if (Object* image = card->child("Image")) {
    if (Image* picture = image->get<Image>()) picture->picture = PERKPIC[perk];
  }
  if (Object* words = card->child("TXT")) {
    if (Text* text = words->get<Text>()) text->setText(PERKTXT[perk]);
  }
}

void GOODPERK_HORDE::GetPerk(int card) {
  // Looked up before the perk is given, because givePerk reaches the controller and the sword
  // through `player`.
  player = findByTag(tags::kHero);
  const int chosen[] = {a, b, c};
  // With a, b and c at 4, 17 and 9, card 1 gives perk 17. A card outside 0 to 2 gives the hero
  // nothing, but the buff and the next environment still follow.
  if (card >= 0 && card < static_cast<int>(std::size(chosen))) givePerk(chosen[card]);
  BADPERKGETTER();
}

void GOODPERK_HORDE::givePerk(int perk) {
  const Perk* given = entryAt(kHeroPerks, perk);
  auto* hero = player ? player->get<playermovement>() : nullptr;
  if (!given || !hero) return;
  switch (given->gift) {
    case Gift::Health: return hero->HealthADD(given->amount);
    case Gift::ExtraLives: return hero->HealthADDHORDE(given->amount, given->kind);
    case Gift::Ammunition: return hero->ammoADDhorde(given->amount, given->kind);
    case Gift::Strike:
      if (auto* sword = player->get<playercombat>()) sword->Hordedmg(given->amount, given->kind);
      return;
    case Gift::Drone: hero->DroneActive(given->amount); return;
    // Lending a weapon takes two steps: the controller is told the amount and kind, then the
    // weapon's object is shown. Perk 17 calls HealthADDHORDE(1, "gn") and shows Gn.
    case Gift::Launcher: hero->HealthADDHORDE(given->amount, given->kind); return GrenadeluancherActive();
    case Gift::Flamethrower: hero->HealthADDHORDE(given->amount, given->kind); return FlameActive();
    case Gift::Minigun: hero->HealthADDHORDE(given->amount, given->kind); return MinigunActive();
  }
}

void GOODPERK_HORDE::BADPERKGETTER() {
  BASEOBJ2->show();
  d = randomInt(0, kPerks);
  if (Object* words = B ? B->child("TXT") : nullptr) {
    if (Text* text = words->get<Text>()) text->setText(PERKBADTXT[d]);
  }
  // Must come before Create_Env: enemies read the totals as they start, so those of the new
  // environment would otherwise miss this buff.
  applyBuff(d);
  if (auto* horde = find<WAVE_MNG>()) {
    // A wave that opens the perk choice places no environment of its own, so the run goes on only
    // through this call.
    horde->Create_Env();
    horde->SNDBK();
  }
}

void GOODPERK_HORDE::applyBuff(int buff) {
  const Buff& drawn = kEnemyBuffs[buff];
  // Draws add up: buffs 0 and 1 together bring cyborgheal from 0 to 45.
  if (drawn.total) this->*drawn.total += drawn.amount;
  // Set before the reset routines are called, since they take their wait from it.
  timer = drawn.amount;
  switch (drawn.handicap) {
    case Handicap::None: return;
    case Handicap::NoDodge:
      DODGEDIS->show();
      DODGEDIS1->show();
      DODGERESET();
      return;
    case Handicap::NoJump:
      JUMPDIS->show();
      JUMPDIS1->show();
      JUMPRESET();
      return;
    case Handicap::Darkness:
      setLight(LIGHT, kDarkness);
      LIGHTRESET();
      return;
  }
}

Routine GOODPERK_HORDE::DODGERESET() {
  co_await wait(timer);
  DODGEDIS->hide();
  DODGEDIS1->hide();
}

Routine GOODPERK_HORDE::JUMPRESET() {
  co_await wait(timer);
  JUMPDIS->hide();
  JUMPDIS1->hide();
}

Routine GOODPERK_HORDE::LIGHTRESET() {
  co_await wait(timer);
  // Full light is taken to be 1; the intensity from before the darkness is not kept.
  setLight(LIGHT, 1);
}

void GOODPERK_HORDE::takeBack(const Ref<Object>& weapon) {
  weapon->hide();
  if (auto* panels = find<playerlinktocanvas>()) panels->StartOFF();
  input().click("WEP_R");
}

}  // namespace shabgard

/*
 * Blocks the jump, kick and sword-power buttons after use and frees each when its fill has run
 * down. An OFF method blocks the button and starts `countDown`, which calls the matching ON method
 * in every frame; that method does nothing until the fill is nearly empty. The fill is thus the
 * only record of how far a cooldown has come.
 */
#include "hero/controls/action_cooldowns.h"

#include "armoury/equipped_weapon.h"
#include "hero/controls/fill_countdown.h"

namespace shabgard {
namespace {

constexpr float kFuryCooldown = 20, kBlastCooldown = 17, kUsualPowerCooldown = 15;

void setUsable(const Ref<Image>& surface, const Ref<Object>& cover, bool usable) {
  surface->touchable = usable;
  cover->setActive(!usable);
}

}  // namespace

void cooldown_attack::enable() {
  countDown(*this, kickbtn, kWarmUpSeconds, &cooldown_attack::kickON);
  countDown(*this, jumpbtn, kWarmUpSeconds, &cooldown_attack::jumpON);
  countDown(*this, swpowerbtn, kWarmUpSeconds, &cooldown_attack::SpowerON);
}

void cooldown_attack::start() {
  // A sword not listed here keeps the `swtm` that the component already has.
  switch (prefs().get(keys::sword)) {
    case kStormSword:
    case kDashSword: swtm = kUsualPowerCooldown; break;
    case kFurySword: swtm = kFuryCooldown; break;
    case kBlastSword: swtm = kBlastCooldown; break;
  }
}

void cooldown_attack::jumpOFF() {
  setUsable(jumpbtn2, jumpbtn3, false);
  countDown(*this, jumpbtn, jumptm, &cooldown_attack::jumpON);
}

void cooldown_attack::jumpON() {
  // The threshold is 1% of the fill, so a 2.5 second cooldown ends up to 0.025 seconds early. A
  // call in mid-cooldown has no effect.
  if (hasRunDown(jumpbtn)) setUsable(jumpbtn2, jumpbtn3, true);
}

void cooldown_attack::kickOFF() {
  setUsable(kickbtn2, kickbtn3, false);
  countDown(*this, kickbtn, kicktm, &cooldown_attack::kickON);
}

void cooldown_attack::kickON() {
  if (hasRunDown(kickbtn)) setUsable(kickbtn2, kickbtn3, true);
}

void cooldown_attack::SpowerOFF() {
  setUsable(swpowerbtn2, swpowerbtn3, false);
  countDown(*this, swpowerbtn, swtm, &cooldown_attack::SpowerON);
}

void cooldown_attack::SpowerON() {
  if (hasRunDown(swpowerbtn)) setUsable(swpowerbtn2, swpowerbtn3, true);
}

}  // namespace shabgard

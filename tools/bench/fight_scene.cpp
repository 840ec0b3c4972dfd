#include "bench/fight_scene.h"

#include <array>

#include "platform/input/input.h"
#include "platform/render/paint/atlas.h"
#include "platform/render/paint/draw_list.h"
#include "platform/render/screen.h"
#include "platform/scene/lookup.h"
#include "platform/scene/template.h"
#include "world/enemies/enemy.h"

namespace shabgard {
namespace {

/// Shipped enemies who fight on foot, in turn, as the horde sends them: they find the hero from anywhere,
/// and their bodies go a while after they fall.
constexpr std::array kKinds = {"enemies/horde/swordsman", "enemies/horde/archer",   "enemies/horde/pistol",
                               "enemies/horde/rifleman",  "enemies/horde/runner",   "enemies/horde/shotgun",
                               "enemies/horde/helmeted",  "enemies/horde/cyborg",   "enemies/horde/big"};
/// Frames between two shots of the hero's main gun.
constexpr int kFramesAShot = 12;
constexpr int kFramesATopUp = 30;
/// The hero turns to face the other side this often, with a short push of the stick.
constexpr int kFramesATurn = 3 * FightScene::kFramesPerSecond;
constexpr int kFramesOfAPush = 6;

}  // namespace

FightScene::FightScene(int enemies, bool deathless)
    : enemies_(enemies), deathless_(deathless), driver_(driverOptions(), kFramesPerSecond, sink_) {
  driver_.execute("scene ground");
  driver_.execute("wait 1.5");
  topUp();
  driver_.execute("wait 1");  // for all of them to wake and start the chase
  // What a window's first frame of the level does.
  screen().warm();
  screen().compose();
  rasteriseNew();
}

const DrawList& FightScene::frame() {
  if (++frame_ % kFramesAShot == 0) input().click("Fire");
  if (frame_ % kFramesATurn == 0) driver_.execute(frame_ / kFramesATurn % 2 ? "stick -1 0" : "stick 1 0");
  if (frame_ % kFramesATurn == kFramesOfAPush) driver_.execute("stick 0 0");
  driver_.frames(1);
  return screen().compose();
}

bool FightScene::dueForTopUp() const { return frame_ % kFramesATopUp == 0; }

void FightScene::topUp() {
  driver_.execute("set playermovement.health 100000");
  driver_.execute("set playermovement.ammo 30");
  std::vector<Enemy*> live = all<Enemy>();
  std::erase_if(live, [](const Enemy* enemy) { return enemy->diecount > 0; });
  if (deathless_) {
    for (Enemy* enemy : live) enemy->health = enemy->starthealth;
  }
  for (int i = static_cast<int>(live.size()); i < enemies_; ++i) spawn(spawned_);
  live_ = static_cast<int>(live.size());
}

int FightScene::rasteriseNew() {
  int count = 0;
  screen().atlas().upload([&](const Atlas::Upload&) { ++count; });
  return count;
}

/// On both sides of the hero, 12 to 72 units away.
void FightScene::spawn(int index) {
  const float side = index % 2 ? 1.f : -1.f;
  const float distance = 12 + static_cast<float>((index * 7) % 60);
  Template::named(kKinds[index % kKinds.size()]).spawn({side * distance, 0});
  ++spawned_;
}

}  // namespace shabgard

#include <cmath>
#include <set>

#include "flow/modes/horde/stages.h"
#include "hero/controller/hero_controller.h"
#include "keys/tags.h"
#include "platform/clock/random.h"
#include "platform/scene/lookup.h"
#include "support/game_test.h"

namespace shabgard {
namespace {

/// A player on his first horde: he holds the fire button down and turns to whoever is nearest; when his
/// rifle is empty he does the same with the pistol, and then takes the sword, walks up to the nearest and
/// swings. He does nothing else: no shop, no dodging, no jumps.
class NewHordePlayer : public GameTest {
 protected:
  /// Seconds that he lives from the first wave on, up to `limit`.
  float secondsLived(float limit) {
    play("wait 1\nhold HUD/GunPanel/Fire");
    const auto& hero = *find<playermovement>();
    bool pistol = false, sword = false;
    for (int frame = 0; frame < limit * 60; frame += 6) {
      if (hero.health <= 0) return frame / 60.f;
      if (!pistol && hero.ammo + hero.mxammo <= 0) {
        play("release\ntap HUD/BasePanel/PistolSlot");
        pistol = true;
      }
      if (pistol && !sword && hero.ammo_pis + hero.mxammo_pis <= 0) {
        play("release\ntap HUD/BasePanel/SwordSlot");
        sword = true;
      }
      if (const Object* enemy = nearestEnemy(hero.object().position())) {
        const float away = enemy->position().x - hero.object().position().x;
        const float side = away > 0 ? 1 : -1;
        if (sword && std::abs(away) > 5) {
          play("stick " + std::to_string(side) + " 0");
        } else if (sword) {
          play("stick 0 0");
          tapOrTake("HUD/SwordPanel/Slash", "HUD/BasePanel/SwordSlot");
        } else if (side * hero.object().scale().x < 0) {
          play("stick " + std::to_string(side) + " 0\nwait 0.05\nstick 0 0");
        } else if (pistol) {
          tapOrTake("HUD/PistolPanel/Fire", "HUD/BasePanel/PistolSlot");  // it fires once a tap
        }
      }
      frames(6);
    }
    return limit;
  }

  /// Taps a weapon's button; while the weapon is not yet in his hand, its slot again.
  void tapOrTake(const std::string& button, const std::string& slot) {
    try {
      play("tap " + button);
    } catch (const std::exception&) {
      play("tap " + slot);
    }
  }

  static const Object* nearestEnemy(Vec2 from) {
    const Object* nearest = nullptr;
    for (const Object* enemy : allByTag(tags::kEnemy)) {
      if (!nearest || std::abs(enemy->position().x - from.x) < std::abs(nearest->position().x - from.x)) {
        nearest = enemy;
      }
    }
    return nearest;
  }
};

// The first stage is drawn at random from the eight normal ones: each is met once, by its seed.
TEST_F(NewHordePlayer, LivesAMinuteFromEveryFirstWave) {
  std::set<int> met;
  for (std::uint64_t seed = 1; seed < 40 && met.size() < 8; ++seed) {
    restart();
    static_cast<Random&>(GameRandom::current()) = Random(seed);
    play("scene horde");
    const int wave = find<WAVE_MNG>()->a;
    if (!met.insert(wave).second) continue;
    EXPECT_GE(secondsLived(60), 60) << "the first wave " << wave + 1 << ", waves cleared "
                                    << find<WAVE_MNG>()->wave << ", score "
                                    << play("print pref int pointkill");
  }
  EXPECT_EQ(met.size(), 8u);
}

}  // namespace
}  // namespace shabgard

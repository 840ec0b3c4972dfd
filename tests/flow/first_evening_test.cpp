// A new player's first evening with the game, with nothing but taps and the stick, and a hero who can die.

#include "hero/controller/hero_controller.h"
#include "keys/progression.h"
#include "keys/rewards.h"
#include "platform/clock/game_time.h"
#include "platform/core/strings.h"
#include "platform/store/preferences.h"
#include "support/game_test.h"
#include "world/enemies/enemy.h"

namespace shabgard {
namespace {

class FirstEvening : public GameTest {
 protected:
  static playermovement& hero() { return *find<playermovement>(); }
  static float x() { return hero().object().position().x; }

  /// The nearest living enemy on the hero's own floor, within `range`.
  static Enemy* foe(float range) {
    Enemy* nearest = nullptr;
    forEach<Enemy>([&](Enemy& enemy) {
      const Vec2 way = enemy.object().position() - hero().object().position();
      if (!enemy.alive() || std::abs(way.y) > 3 || std::abs(way.x) > range) return;
      nearest = &enemy;
      range = std::abs(way.x);
    });
    return nearest;
  }

  /// Walks right to `goal`, and fights whom he meets with the weapon in hand.
  void advanceTo(float goal) {
    for (const double end = gameTime().now() + 90; x() < goal;) {
      ASSERT_LT(gameTime().now(), end) << "held up at " << x();
      ASSERT_GT(hero().health, 0) << "killed at " << x();
      const bool sword = hero().gunnow == "s";
      const Enemy* enemy = foe(sword ? 7 : 24);
      if (!enemy) {
        play("stick 1 0\nwait 0.02");
        continue;
      }
      play(concat("stick ", enemy->object().position().x > x() ? 1 : -1, " 0\nwait 0.05\nstick 0 0"));
      play(sword ? "tap Slash\nwait 0.3" : "hold GunPanel/Fire\nwait 0.5\nrelease");
    }
  }
  void jumpAt(float edge) {
    advanceTo(edge);
    play("tap Jump\nwait 0.9");
  }
  /// A jump and a second one in the air, onto a floor two rows higher.
  void climbAt(float edge) {
    advanceTo(edge);
    play("tap Jump\nwait 0.5\ntap DoubleJump/Face\nwait 1");
  }
  /// Up the upper quarter's wall, and then over the gully's spikes or down onto them.
  void climbToTheGully(bool leap) {
    climbAt(504);
    if (leap) {
      jumpAt(566);
    } else {
      advanceTo(566);
      play("stick 0 0\nwait 0.5\nstick 0.3 0\nwait 0.6");  // a careless step off the edge
    }
  }
};

TEST_F(FirstEvening, FromTheStartScreenThroughTheFirstLevel) {
  const TemporaryFolder folder;
  restart(folder.file("save.db"));
  play(
      "tap Understood\ntap Begin\nwait 1\ntap Accept\nwait 1.2\ntap NewGame\nwait 5\nexpect scene == "
      "\"lvl1\"");

  // The road and its ditch, the first two swordsmen with the gun, the gatehouse and the first brazier.
  jumpAt(56);
  advanceTo(218);
  jumpAt(220);
  advanceTo(276);
  jumpAt(278);
  advanceTo(392);
  play("expect pref int endeadcount == 3\nexpect pref string checkpoint_check == \"t\"");

  // The bazaar with the sword, up the upper quarter's wall, and then a false step into the gully's spikes.
  play("tap SwordSlot");
  climbToTheGully(false);
  play(
      "expect pref int endeadcount == 5\nwait 0.6\nstick 0 0\nwait 1\nexpect gamemanager.gamehasended == "
      "true");
  play("wait 3\nexpect gamemanager.gamehasended == false");
  ASSERT_NEAR(x(), 388, 1) << "he resumes at the first checkpoint";

  // Again, over the gully, through the alleys, up to the high street and over its cellar's hole.
  climbToTheGully(true);
  climbAt(684);
  climbAt(716);
  jumpAt(758);
  advanceTo(800);
  play("expect pref string checkpoint_check == \"t2\"");

  // Past the shield bearers, across the square, up the shrine's terrace to Kian's door.
  advanceTo(1012);
  play("expect pref int shield_sold == 3");
  jumpAt(1060);
  jumpAt(1066);
  advanceTo(1148);
  play("wait 5\nexpect scene != \"lvl1\"\nexpect pref string checkpoint_check == \"f\"");

  const int coins = prefs().get(keys::coins), level = prefs().get(keys::heroLevel);
  const float experience = prefs().get(keys::experience);
  EXPECT_GT(coins, 0);
  EXPECT_GT(level, 1);
  restart(folder.file("save.db"));
  play(concat("tap Begin\nwait 1.2\nexpect text \"", coins,
              "\"\nexpect continue_level.button_continue.active == true"));
  EXPECT_EQ(prefs().get(keys::heroLevel), level);
  EXPECT_EQ(prefs().get(keys::experience), experience);
}

}  // namespace
}  // namespace shabgard

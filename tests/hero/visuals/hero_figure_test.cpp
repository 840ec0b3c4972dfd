/*
 * Plays the hero's figure without the rest of a level and checks what its animations do to the
 * gun, the shield and the loadout. The tests set animator triggers or stored weapon numbers, let a
 * fixed count of frames pass and then read the figure's parts. Several tests go through many cases
 * on one figure, so a case also depends on the one before it having ended properly.
 */
#include "hero/visuals/weapon_show.h"
#include "platform/animation/animator.h"
#include "support/game_test.h"

namespace shabgard {
namespace {

class HeroFigureTest : public EmptySceneTest {
 protected:
  void placeHero() {
    hero = &place("{use: hero/figure}");
    animator = hero->get<Animator>();
    frames(2);
  }

  // Both pointers are null until placeHero() has run, so a test calls it first.
  Object* hero = nullptr;
  Animator* animator = nullptr;
};

TEST_F(HeroFigureTest, ShotsLeaveOnTheAimWhateverTheLegsDoAndWhicheverWayHeFaces) {
  placeHero();
  animator->setFloat("speed", 100);
  animator->setBool("airborne", true);
  for (const char* move : {"none", "jump", "jump2", "dodge", "hit", "kick2"}) {
    for (const float facing : {1.f, -1.f}) {
      for (const float aim : {-48.f, 0.f, 49.f}) {
        hero->setScale({facing, 1});
        // The barrel is expected 80 degrees ahead of the body: for an aim of 49 the body is turned
        // to -31.
        hero->descendant("PlayerBody")->setLocalAngle(aim - 80);
        animator->setTrigger(move);
        frames(12);
        // Multiplying x by the facing undoes the mirroring, so one expected angle serves both
        // sides.
        const Vec2 shot = -hero->descendant("Barrel0")->up() * Vec2{facing, 1};
        EXPECT_NEAR(shot.angle(), aim, 0.1) << move;
      }
    }
  }
}

TEST_F(HeroFigureTest, EveryActionPlaysAndEndsInEveryStance) {
  placeHero();
  for (const char* stance : {"rifle_aim", "pistol_aimtg", "toidle0", "toidle1", "toidle2"}) {
    animator->setTrigger(stance);
    for (const char* action :
         {"hand1", "hand2", "hand3", "hand4", "kick1", "kick2", "spower", "spower2", "spower3", "rage",
          "rage1", "dodge", "dodgeback", "deflect", "hit", "jump", "jump2", "mine", "shoot"}) {
      animator->setTrigger(action);
      frames(2);
      // Two frames in, the action must have begun; 70 frames later it must be over, or the next
      // trigger would not start from Idle.
      EXPECT_NE(animator->state, "Idle") << action;
      frames(70);
      EXPECT_EQ(animator->state, "Idle") << action;
    }
  }
}

TEST_F(HeroFigureTest, TheShieldComesBackAfterADashAndTheGunAfterTheShield) {
  placeHero();
  const Object& shield = *hero->descendant("Shield");
  const Object& rifle = *hero->descendant("Rifle");
  animator->setTrigger("shield");
  frames(10);
  animator->setTrigger("dodge");
  frames(45);
  // The dash must not drop the shield for good, nor bring the rifle back beside it. Only shieldoff
  // swaps them.
  EXPECT_TRUE(shield.active());
  EXPECT_FALSE(rifle.active());
  animator->setTrigger("shieldoff");
  frames(15);
  EXPECT_FALSE(shield.active());
  EXPECT_TRUE(rifle.active());
}

TEST_F(HeroFigureTest, TheLoadoutSetsPicturesMuzzlesAndTheOffHand) {
  play(R"(
    pref int weaponR 2
    pref int weaponR_cl 15
    pref int weaponP 7
    pref int weaponS 4)");
  placeHero();
  auto& weapons = *hero->get<weaponshow_ingame>();
  EXPECT_EQ(weapons.RIFLE->picture.name(), "weapons/main/m2");
  EXPECT_EQ(weapons.RIFLE->material.name(), "weapons/gold");
  EXPECT_EQ(weapons.BARREL_R[0]->localPosition(), (Vec2{5.2f, 0.78f}));
  EXPECT_EQ(weapons.BARREL_R[5]->localPosition(), (Vec2{3.61f, 0.83f}));

  // With weaponS at 4, SWORD1 still shows the pistol chosen by weaponP after WEP_S is pressed.
  // With 3, below, it shows a sword.
  play("press WEP_P\npress WEP_S");
  EXPECT_EQ(weapons.SWORD1->picture.name(), "weapons/pistols/p7");

  // 99 must not change the rifle's picture, which stays at m2.
  play("pref int weaponR 99\npref int weaponS 3\ncall weaponshow_ingame.ONSTART\npress WEP_S");
  EXPECT_EQ(weapons.RIFLE->picture.name(), "weapons/main/m2");
  EXPECT_EQ(weapons.SWORD1->picture.name(), "weapons/swords/s3");
}

}  // namespace
}  // namespace shabgard

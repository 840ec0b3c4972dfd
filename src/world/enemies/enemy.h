#pragma once

#include "combat/damage.h"
#include "platform/content/codes.h"
#include "platform/store/key.h"
#include "world/enemies/difficulty.h"

namespace shabgard {

class Animator;
class Body;
class Image;
class Sound;
struct Kill;

/// What all enemies on foot share, whether they close in (`EnemyBase`) or keep their distance
/// (`ENEMYARROWMAN`): the chase of the hero, a shield, a head and legs that can be shot away, and the
/// bookkeeping of a kill. An enemy moves only while its animation is in a walking state.
class Enemy : public Foe {
 public:
  // What it is.
  IntKey enmodel;      ///< A counter that its death raises, beside the one of its kind.
  Flag surv;           ///< Part of a horde: the difficulty does not touch it, and it pays horde rewards.
  Flag ENBIG;          ///< Too big to be stopped by bullets and blows.
  float x = 1, y = 1;  ///< Its scale when it faces right.
  Ref<Animator> animator;
  Ref<Body> rb2d;

  // The chase: enemy.cpp.
  Ref<Object> player1;    ///< The hero, while he lives.
  float angerrange = 0;   ///< It chases a hero who is nearer than this,
  float stoprange = 0;    ///< until he is this near.
  float movespeed = 0;    ///< Of the next step; content gives the walking speed here.
  float speedholder = 0;  ///< Its walking speed.
  Flag slower;
  bool kickhold = false;  ///< Ignores the hero after a kick.
  Flag knockback;         ///< Is being thrown back by a kick.
  Ref<Sound> walksnd;

  /// One step toward the hero.
  virtual void chaseplayer();
  void stopchasingplayer();
  void stopchasingplayer1();
  void walksound();

  // Hits: enemy_hits.cpp.
  float health = 0, starthealth = 100;
  Flag shield;  ///< Bears a shield, which takes all hits while it has health.
  float healthSH = 0, starthealthSH = 100;
  Code<"head"> Cyborg = "f";  ///< Its head: "f" plain, "h" under a helmet, "t" armoured.
  float healthHead = 0, healthFoot = 0;
  bool footgethurt = false;  ///< Has lost its legs.
  Ref<Object> Head;          ///< The helmet or armoured head that can be shot off.
  List<Ref<Object>> Foot;    ///< The two legs that can be, and where hits on them show.
  Ref<Image> healthbar, healthbarbg, healthbarSH;
  Ref<Object> dmgtxt;                       ///< The floating damage number.
  Ref<Object> bloodplaceAndhieldasarplace;  ///< Where hits on its body and shield show.
  Template bloodinstiate, Bigbloodinstiate;
  Template SHIELDASARinstiate, Headasarinstiate;  ///< Hits on the shield, and on head armour or legs.

  /// Meets each kind of hit with the operation below that it calls for.
  void takeDamage(const Damage& damage) override;
  float shieldHealth() const override { return healthSH; }
  bool armoured() const override { return Cyborg == "t"; }
  /// A cut, a blast or a burn.
  virtual void takeBlow(float damage) = 0;
  /// A bullet or a shell; a death by it is credited to the gun in the hero's hand.
  virtual void takeShot(float damage) = 0;
  /// A grenade's blast.
  virtual void takeShell(float damage) { takeShot(damage); }
  void TAKEAKICK(int damage);
  virtual void takedamageHead(float damage) = 0;
  virtual void takedamageFoot(float damage) = 0;
  /// Raises both its health and its maximum.
  void Heal(int amount);

  // Death: enemy_death.cpp.
  int diecount = 0;           ///< 1 from its death on.
  std::string dietype = "f";  ///< "t" once a gun has finished it, and "dead" after its death.
  List<Template> blooddecal;

  /// It lives for as long as its health bar is enabled.
  bool alive() const;
  /// Part of a horde that plays as a rush, which hits harder.
  bool inRush() const;
  /// Acts once.
  void Die();

  void wake() override;
  void start() override;
  void update() override;
  void step() override;
  void triggerStay(Shape& other) override;

  EXPOSE(enmodel, surv, ENBIG, x, y, animator, rb2d, player1, angerrange, stoprange, movespeed, speedholder,
         slower, kickhold, knockback, walksnd, chaseplayer, stopchasingplayer, stopchasingplayer1, walksound,
         health, starthealth, shield, healthSH, starthealthSH, Cyborg, healthHead, healthFoot, footgethurt,
         Head, Foot, healthbar, healthbarbg, healthbarSH, dmgtxt, bloodplaceAndhieldasarplace, bloodinstiate,
         Bigbloodinstiate, SHIELDASARinstiate, Headasarinstiate, TAKEAKICK, takedamageHead, takedamageFoot,
         Heal, diecount, dietype, blooddecal, Die)

 protected:
  /// The constants in which the two kinds differ.
  struct Temper {
    std::string_view walkTrigger;  ///< Keeps it walking, while it has legs.
    float kickForce;
    int deathsByBlow;  ///< How many death animations a blow chooses among.
  };
  /// What one difficulty adds.
  explicit Enemy(Temper temper) : temper_(temper) {}

  // enemy.cpp
  virtual void fitDifficulty() = 0;
  virtual void joinHorde();
  /// What the horde's buffs for enemies of this one's kind have added up to in this run: its "heal", "dmg"
  /// or "speed". The perk choice keeps the totals; 0 outside a horde.
  int hordeBuff(std::string_view buff) const;
  virtual float chaseDelay() const = 0;
  /// Every frame in which the hero is within `stoprange`.
  virtual void closeIn(float distance) = 0;
  /// Applies the row of the present difficulty, and returns it.
  Toughening toughen(const Toughening& change);
  std::string_view walkTrigger() const { return footgethurt ? "walkLeg" : temper_.walkTrigger; }
  void pushBack(float force);
  Routine CANWALK();

  // enemy_hits.cpp
  bool shielded() const { return shield && healthSH > 0; }
  void showDamage(float damage);
  void wearShield(float damage);
  void bleed(float damage);
  void flinch();
  void dieIfShotDead();
  /// The pushes go with a heavy blow, on the shield or on the body.
  void sufferBlow(float damage, float shieldPush, float bodyPush);
  /// A shot that gets past the shield staggers all but a big enemy.
  void sufferShot(float damage);
  virtual void stagger(bool flinches) = 0;
  /// Wears the head's armour, and returns the damage that is left for health or shield.
  float sufferHeadShot(float damage);
  /// True when this shot takes the legs.
  bool sufferLegShot(float damage, const Ref<Object>& place);
  void loseLegs();
  /// Fits its shapes and anchors to a body that crawls.
  void lieDown();

  // enemy_death.cpp
  /// What its own kind's death counts and pays.
  virtual void describe(Kill& kill) const = 0;
  /// What its own kind's death shows.
  virtual void mourn() = 0;

 private:
  void fall();
  /// Plays a death by a gun, and names the gun in hand for the record.
  void creditGun(Kill& credit);
  void playDeath(int choices);

  const Temper temper_;
  bool headLost_ = false;
};

/// An enemy that walks up to the hero. Its attack box starts an attack animation, whose events strike
/// through its `Enemytrap` or shoot through its `arrowshot`.
class EnemyBase : public Enemy {
 public:
  IntKey entype;   ///< The counter of its kind.
  float wait = 0;  ///< Seconds by which its steps lag behind the hero.
  Flag ELITE;
  Flag Bomber;            ///< Lights the fuse of its `BOMBERCODE` with its first step,
  int bomberonoroff = 0;  ///< unless this is not 0.
  Flag selfdest;          ///< Its corpse shows `bombtimer`, and blows up.
  Ref<Object> bombtimer;
  Template Self_bomb;
  Ref<Sound> die;

  EnemyBase();

  // Events of its animations.
  void AttackPL();
  void SELFBOMB();
  /// Raises its shield, and lowers it again.
  void changetoshield();
  void changetonormal();

  void takedamageEN(float damage);
  /// A `kind` of "gn" shows twice the damage.
  void takedamageENBL(float damage, std::string_view kind);
  void takeBlow(float damage) override { takedamageEN(damage); }
  void takeShot(float damage) override { takedamageENBL(damage, ""); }
  void takeShell(float damage) override { takedamageENBL(damage, "gn"); }
  void takedamageHead(float damage) override;
  void takedamageFoot(float damage) override;
  /// A bomber's death in its own blast.
  void DIEFORBOMBERCODE() { Die(); }
  void chaseplayer() override;

  EXPOSE_DERIVED(Enemy, entype, wait, ELITE, Bomber, bomberonoroff, selfdest, bombtimer, Self_bomb, die,
                 AttackPL, SELFBOMB, changetoshield, changetonormal, takedamageEN, takedamageENBL,
                 DIEFORBOMBERCODE)

 private:
  void fitDifficulty() override;
  void joinHorde() override;
  float chaseDelay() const override { return wait; }
  void closeIn(float) override { stopchasingplayer1(); }
  void stagger(bool flinches) override;
  void describe(Kill& kill) const override;
  void mourn() override;
  void armAttackBox(bool armed);
  Routine CANWALK1();
};

}  // namespace shabgard

#pragma once

#include "platform/audio/clip.h"
#include "platform/content/codes.h"
#include "platform/physics/layer_mask.h"
#include "platform/scene/component.h"

namespace shabgard {

class Animator;
class Foe;
class playermovement;
struct Damage;
enum class HitKind;
class Sound;

/// The hero's sword and kick. A swing chooses its damage and starts its animation, whose hit frame calls
/// `Attack`; a kick lands at once. Every section below has a file of its own.
class playercombat : public Component {
 public:
  // The sword's numbers: sword_setup.cpp.
  bool Verazuz = false;  ///< The second playable hero: fixed numbers, and no counted perks.
  int lightdmg = 0, heavydmg = 0, kickdamage = 0;
  float attackrange = 0.5f, kickrange = 3.25f;
  int damagepowerup0 = 0;  ///< Bonus of every 6th full charge,
  int damagepowerup1 = 0;  ///< of every 9th uncharged heavy swing,
  int damagepowerup2 = 0;  ///< and of every 10th light swing, each with its own sword.
  int damagepowerup3 = 0;  ///< Damage of a full charge against a shield, with the breaker sword.
  int resetdmg3 = 0;       ///< Seconds of the dash sword's power.
  float sw6time = 0;       ///< Seconds of the fury sword's power.

  /// Loads them from the equipped sword.
  void ONSTART();

  // Swings and kicks: swings.cpp.
  int attackdamage = 0;                                           ///< Of the last swing.
  Flag heavymax;                                                  ///< It was fully charged.
  Code<"swing"> LIGHTORHEAVY;                                     ///< "l" or "h".
  float a = 0.25f;                                                ///< Seconds until he may walk again.
  int resetdmg = 0, resetdmg1 = 0, resetdmg2 = 0, resetdmg4 = 0;  ///< Swings toward the perks of 0, 1, 4, 5.
  Ref<Animator> attack;

  void LIGHTATTACK();
  /// `type` is "max" for a full charge.
  void HEAVYATTACK(std::string_view type);
  void AnimATACK();
  /// Forgets swings that the animation never took up.
  void reseterhand();

  // What they hit: hits.cpp.
  Ref<Object> attackpoint;
  LayerMask enemylayers, enemyarrowlayers, enemyobjectlayers, enshieldlayers;
  LayerMask havalayers;  ///< What only makes the sound of a miss.
  int c = 0, e = 0;      ///< Enemies hit by the swing, and by the kick, in progress.
  Flag enobsnd;          ///< Objects ring like metal.

  void Attack();
  void KickAttack();
  /// Reaches much further for a moment.
  void AtackRangeWider();

  // Powers and bonuses: sword_powers.cpp.
  Flag SW6HITSND;                ///< The fury sword's power is on.
  int mstime = 0;                ///< Seconds until `TIMEBACK2` acts.
  float MSForce = 2000;          ///< Pushes each bolt off.
  float start_transform_MS = 0;  ///< How many bolts: 3, 4 or 5.
  List<Ref<Object>> barrelMS;
  Ref<Object> barrelMS3;
  Template MSbullet, bigbangms3, bigbangms8;
  Ref<Object> bigbangclone;  ///< The last blast.
  Ref<Object> sw6effect, shieldbrokeeffect;
  Ref<Object> shieldui;  ///< The shield button.

  /// Animation events of the powers: the bolts, the storm sword's field, the blast and the fury.
  void attackMS();
  void attackMS3();
  void attackMS8();
  Routine ATTACKPOWERUPSW6();
  void POWERLOSSSW6_wepchang();
  /// Stronger light swings for a minute.
  Routine AttackpowerUp(int bonus);
  void MAGICPOWERONLOWHP();
  Routine TIMEBACK2();
  /// A horde perk; `type` is "l" or "h".
  void Hordedmg(int bonus, std::string_view type);
  void RAGEON();
  void RAGEOF();
  void ShieldBroke();

  // Sounds: melee_sounds.cpp.
  Ref<Sound> hit, kickhit, hitmetal, nothit, nothitkick, yell, msattack, RAGESND;
  List<Clip> allhitsnd;  ///< 0-1 on a cyborg, 2-3 in fury, 4-7 otherwise.
  List<Clip> nothitsnd;  ///< 0-6, 7-15 and 16-23: the three families of swords.
  List<Clip> nothitkicksnd, oursnd;

  /// Each changes a sound and calls itself again: the swings, the hit's volume and the battle cry.
  void RandomSoundness();
  void RandomSoundness1();
  void RandomSoundness2();

  void wake() override;
  void start() override;
  void update() override;

  EXPOSE(Verazuz, lightdmg, heavydmg, kickdamage, attackrange, kickrange, damagepowerup0, damagepowerup1,
         damagepowerup2, damagepowerup3, resetdmg3, sw6time, ONSTART, attackdamage, heavymax, LIGHTORHEAVY, a,
         resetdmg, resetdmg1, resetdmg2, resetdmg4, attack, LIGHTATTACK, HEAVYATTACK, AnimATACK, reseterhand,
         attackpoint, enemylayers, enemyarrowlayers, enemyobjectlayers, enshieldlayers, havalayers, c, e,
         enobsnd, Attack, KickAttack, AtackRangeWider, SW6HITSND, mstime, MSForce, start_transform_MS,
         barrelMS, barrelMS3, MSbullet, bigbangms3, bigbangms8, bigbangclone, sw6effect, shieldbrokeeffect,
         shieldui, attackMS, attackMS3, attackMS8, ATTACKPOWERUPSW6, POWERLOSSSW6_wepchang, AttackpowerUp,
         MAGICPOWERONLOWHP, TIMEBACK2, Hordedmg, RAGEON, RAGEOF, ShieldBroke, hit, kickhit, hitmetal, nothit,
         nothitkick, yell, msattack, RAGESND, allhitsnd, nothitsnd, nothitkicksnd, oursnd, RandomSoundness,
         RandomSoundness1, RandomSoundness2)

 private:
  void loadChosenSword();

  void kick();
  bool perkIsDue(int sword, int& swings, int period);
  /// Lets him walk again after `a` seconds.
  Routine Slow();

  std::vector<Shape*> within(float radius, LayerMask layers) const;
  void cutEnemies();
  void glanceOffShield();
  void cut(Foe& enemy, Object& struck, bool breaksWithAnySword);
  static Damage blowOn(Object& struck, HitKind kind, float amount);
  bool kickFirstOn(LayerMask layers);
  void breakThings(float radius, bool ringing);
  /// Freezes his animation for an instant, so that a hit is felt.
  void hitStop();
  Routine TIMEBACK1();
  Routine Smaller();

  void usePower();
  void strengthen(int bonus);

  void startSoundRotation();
  void playHitSound(bool onCyborg);

  Ref<playermovement> hero_;
  Routine wideSwing_;
  float ownReach_ = 0;  ///< While a wide swing lasts.
  int rageBonus_ = 0;
};

}  // namespace shabgard

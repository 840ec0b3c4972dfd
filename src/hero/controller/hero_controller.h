#pragma once

#include <array>

#include "hero/controller/walker.h"
#include "platform/content/codes.h"

namespace shabgard {

class Image;
class playerlinktocanvas;
class Sprite;
class Text;
struct EquippedWeapon;
struct Shot;
enum class GunSound;

/// An amount of run speed and of walk speed.
struct Pace {
  float run = 0;
  float walk = 0;
};

/// The hero of every level but the stealth missions. Each frame he reads the stick and the virtual
/// buttons: first movement, then weapon switches, then shots. Every section below has a file of its own.
class playermovement : public Walker {
 public:
  // Who he is, and what he brings into a level: loadout.cpp.
  bool Verazuz = false;           ///< The second playable hero, with her own voice and kit.
  std::string PLNAME = "PLAYER";  ///< Under any other name, hits go straight to health.
  Flag runmission;                ///< A timed run: faster, and without the weapon HUD.
  Flag firstmission;              ///< Carries the fixed kit.
  Vec2 localScale;                ///< His scale at the start.
  int powers2count = 0;           ///< Seconds of the immortal sword's perk.
  Ref<Sound> gunsnd;              ///< Plays shots, reloads and pickups,
  List<Clip> gunsndclip;          ///< out of these.

  // Jumps, dashes and lunges: movement.cpp.
  Flag chill;                  ///< Weapons lowered: the mover turns him in every aim mode.
  Flag knockback, knockback2;  ///< Ask for a long or a short lunge.
  int jump1 = 0;               ///< 1 while a landing sound is due.
  float sec = 0.5f;            ///< Seconds from a jump until it is.
  float DashForce = 13250;
  bool dashmgs = false;   ///< True for a moment after each dash.
  Ref<Object> dashplace;  ///< Where his effects appear.
  Template dasheffect;

  void DASHR() { dashToward(+1); }
  void DASHL() { dashToward(-1); }

  // Speeds: speed.cpp.
  int addedrunspeed = 150, addedwalkspeed = 50;  ///< In run missions.
  List<Template> rageeffect;

  void runandwalk() override;
  void stop() override;
  void SlowAfterFire();
  void SlowAfterFrag();
  void RAGEON();
  void RAGEOF();

  // Health and armour: health.cpp.
  float health = 0, starthealth = 0;
  float armor = 0, startarmor = 0;
  int regnatehp = 1;  ///< Health below this grows back.
  int hordehp = 0;    ///< Extra lives of the horde mode.
  int b = 0, c = 0;   ///< 1 once the low-health armour, and the low-health strength, have been given.
  Flag nodmg;         ///< Immortal for now.
  Ref<Sound> armorsnd;
  Template ragetakedmgeffect;

  /// An enemy's shot, as `takedamage`.
  void takeDamage(const Damage& damage) override { takedamage(damage.amount); }
  /// A hit: armour, while there is any, swallows it whole.
  void takedamage(float damage);
  /// Harm from the surroundings, which armour does not stop.
  void takedamagemohit(float damage);
  void hurtAN();
  void Die() override;
  void HealthADD(int amount);
  void ArmorADD(int amount);
  /// The horde mode's commands: "set" and "add" for extra lives, "gndown" and its like for its weapons.
  void HealthADDHORDE(int amount, std::string_view command);
  /// Makes him mortal again after `seconds`.
  Routine Powerback(int seconds);

  // Ammunition: ammunition.cpp.
  int ammo = 0, mxammo = 0;                ///< The main gun's magazine and reserve.
  int ammo_pis = 0, mxammo_pis = 0;        ///< The pistol's.
  int ammobase = 0, ammobase_pis = 0;      ///< The sizes of the two magazines,
  int holder_rammo = 0, holder_pammo = 0;  ///< and what a reload sets those back to.
  int gnammo = 0;                          ///< Grenades.

  void Reload_MAINGUN();
  void Reload_PISGUN();
  void ammoADD(int amount);
  /// `kind` is "r", "p" or "g".
  void ammoADDhorde(int amount, std::string_view kind);
  /// Takes all of it away.
  void GetAmmo();

  // What he holds: weapon_switching.cpp.
  Code<"gun in hand"> gunnow = "r";  ///< "r" main gun, "p" pistol, "s" sword or "f" flashlight.
  Flag nowep;
  Flag wep3availaible = true;      ///< He carries a sword.
  Ref<Sprite> weapon1, weapon1_1;  ///< What his off hand and his sword hand hold.
  Ref<Object> weapon_Rifle, weapon_Pistol, flashlight;
  Ref<Object> weapon_GN, weapon_FL, weapon_MN;  ///< The horde's launcher, flamethrower and minigun.
  Ref<Object> backweapon, PISBACKWP;            ///< The sword and the pistol on his back.
  Ref<Object> shield;                           ///< Bears the tag that tells a block from a parry.
  Ref<Object> ShieldF;                          ///< The shield on his arm.

  void SWORDIDLE();
  /// Lowers his guns, and raises the main gun again.
  void GetChill();
  void GetUnChill();
  void WEP3ACTIVATOR(Flag carried);
  void shieldwepoff();
  void shieldwepon();
  /// Gives him a whole shield again.
  void ShieldFturnon();

  // Shots: gun_firing.cpp.
  List<Template> bulletrifle, bulletpis;
  List<Template> gnbullet;  ///< Grenade, big shell and minigun bullet.
  List<Template> flash;
  List<Ref<Object>> barrelrifle, barrelpis;  ///< A shot leaves along a barrel's downward axis.
  Ref<Object> flashclone;                    ///< The last muzzle flash.
  Ref<Object> weapon_FL_FIRE;                ///< The flamethrower's flame.
  float bulletSpeed = 1500, bulletSpeedPis = 1500, GnbulletSpeed = 975;  ///< Forces that push shots off.
  float recoil_new = 0;                                                  ///< The last jitter, in degrees.
  int pis7_an_changer = 0;  ///< Which of the twin pistols fires next.

  Routine LATESHOT();
  Routine LATESHOTEXPLOSION();

  // Powers and gadgets: powers.cpp.
  Template POWERSW2effect, PowerMS9effect;
  List<Template> MSeffect;
  Ref<Object> PowerMS9effectclone;  ///< The last blast of `explo`.
  Ref<Object> flare, Good_Drone, MinigunHeat;
  int dronetimer = 0;

  void EFFECTPOWER();
  /// The immortal sword's perk.
  void POWERSWORD2();
  /// The blast that several magic stones set off around him.
  void explo();
  void MSPOWERON();
  void flareAc();
  Routine DroneActive(int seconds);
  void DroneActiveNotimer();

  // The HUD: hud.cpp.
  Ref<playerlinktocanvas> basecanvas;
  Ref<Object> carrycanvas, jump_btn, jumpdouble, crouch_btn, reloadrif, reloadpis;
  Ref<Image> healthbar, armorbar;
  Ref<Text> hptxt, amtxt, ammocount, ammocount_pis, maxammo, maxammo_pis, gnammocount;

  /// Finds the HUD's widgets by their tags.
  void Setcanvas();
  /// Writes the health and armour numbers.
  void Healthui();

  void start() override;
  void update() override;
  void step() override;

  // Hazards and crouch zones: zones.cpp.
  void triggerBegin(Shape& other) override;
  void triggerStay(Shape& other) override;
  void triggerEnd(Shape& other) override;

  EXPOSE_DERIVED(Walker, Verazuz, PLNAME, runmission, firstmission, localScale, powers2count, gunsnd,
                 gunsndclip, chill, knockback, knockback2, jump1, sec, DashForce, dashmgs, dashplace,
                 dasheffect, DASHR, DASHL, addedrunspeed, addedwalkspeed, rageeffect, SlowAfterFire,
                 SlowAfterFrag, RAGEON, RAGEOF, health, starthealth, armor, startarmor, regnatehp, hordehp, b,
                 c, nodmg, armorsnd, ragetakedmgeffect, takedamage, takedamagemohit, hurtAN, HealthADD,
                 ArmorADD, HealthADDHORDE, Powerback, ammo, mxammo, ammo_pis, mxammo_pis, ammobase,
                 ammobase_pis, holder_rammo, holder_pammo, gnammo, Reload_MAINGUN, Reload_PISGUN, ammoADD,
                 ammoADDhorde, GetAmmo, gunnow, nowep, wep3availaible, weapon1, weapon1_1, weapon_Rifle,
                 weapon_Pistol, flashlight, weapon_GN, weapon_FL, weapon_MN, backweapon, PISBACKWP, shield,
                 ShieldF, SWORDIDLE, GetChill, GetUnChill, WEP3ACTIVATOR, shieldwepoff, shieldwepon,
                 ShieldFturnon, bulletrifle, bulletpis, gnbullet, flash, barrelrifle, barrelpis, flashclone,
                 weapon_FL_FIRE, bulletSpeed, bulletSpeedPis, GnbulletSpeed, recoil_new, pis7_an_changer,
                 LATESHOT, LATESHOTEXPLOSION, POWERSW2effect, PowerMS9effect, MSeffect, PowerMS9effectclone,
                 flare, Good_Drone, MinigunHeat, dronetimer, EFFECTPOWER, POWERSWORD2, explo, MSPOWERON,
                 flareAc, DroneActive, DroneActiveNotimer, basecanvas, carrycanvas, jump_btn, jumpdouble,
                 crouch_btn, reloadrif, reloadpis, healthbar, armorbar, hptxt, amtxt, ammocount,
                 ammocount_pis, maxammo, maxammo_pis, gnammocount, Setcanvas, Healthui)

 private:
  /// What a shot draws on.
  struct Gun {
    const List<Template>& bullets;
    const List<Ref<Object>>& barrels;
    float force;
  };

  void playClip(GunSound sound);

  // loadout.cpp
  void takeKit();
  void adaptToWeight();
  void takeFixedKit();
  void takeChosenKit();
  void addKitBonuses();

  // movement.cpp
  void move();
  void groundJump();
  void doubleJump();
  void toggleCrouch();
  Routine LateCall();
  Routine LateCallan();
  Routine LateCallanlooper();
  Routine Dash_Power();
  Routine KNOCKBACKRESET();
  void dashToward(float direction);
  void endEvasion() override;
  void shove(float forwardForce);

  // speed.cpp
  bool isHeldStill() const { return runspeed == 0 && walkspeed == 0; }
  void speedUp(Pace bonus);
  void silenceSteps();
  Routine speedlose(int size);
  void standStillFor(float seconds);

  // health.cpp
  bool shrugsOff(float damage);
  void loseArmour(float damage);
  void afterHealthLoss();
  Routine hitreset();
  void playPickupSound();
  Routine RegenerateHealth();

  // ammunition.cpp
  void reloadEmptyGuns();

  // weapon_switching.cpp
  bool holdsGun() const { return gunnow == "r" || gunnow == "p"; }
  void showHolsterAndStance();
  void switchWeapons();
  void drawMainGun();
  void drawHordeWeapon(const Ref<Object>& weapon, std::string_view pose);
  void drawFlashlight();
  void drawSword();
  void drawPistol();
  void takeAimingPose(std::string_view group, std::string_view pose);
  void takeSwordPose(std::string_view pose);
  void holdOnly(const Ref<Object>& weapon);
  void showHands(bool offHand, bool swordHand);
  void endFury();
  void straightenBarrel();

  // gun_firing.cpp and special_guns.cpp
  void fireGuns();
  bool canFire(int rounds);
  bool canFire(int rounds, int reserve);
  bool canFireUnloaded();
  void clickEmpty();
  void fireMainGun();
  void firePistol();
  void fireFixedRifle();
  void fireFixedMachineGun();
  void fireFixedPistol();
  void fireGrenade();
  void fireBigGun();
  void fireMinigun();
  void fireFlamethrower();
  void discharge(const Shot& shot, const Gun& gun);
  Gun mainGun() const { return {bulletrifle, barrelrifle, bulletSpeed}; }
  Gun pistol() const { return {bulletpis, barrelpis, bulletSpeedPis}; }
  void recoil(const EquippedWeapon& gun, int jitteredBarrels);

  void jitter(float degrees, int barrels);

  // hud.cpp
  void showBars();
  void showHealthNumbers();
  void showAmmunition();

  Pace rageBonus_;
  std::array<Routine, 3> boostTimers_;  ///< One for each size of speed boost.
};

/// The scene's hero, alive or dead; none in a stealth mission or outside a level.
inline playermovement* findHero() { return find<playermovement>(); }

}  // namespace shabgard

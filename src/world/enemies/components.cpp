/*
 * Registers the code lists and component types that enemies are built from: the enemies
 * themselves, their attack and hit boxes, corpses, shots and special foes. The code lists go in
 * first, then each class is added with a string that spells its name. `Enemytrap` alone is marked
 * to start early, because another component's start relies on its result. `addWorldComponents`
 * calls this as one of its groups.
 */
#include "platform/animation/animator.h"
#include "platform/audio/sound.h"
#include "platform/content/codes.h"
#include "platform/physics/body.h"
#include "platform/physics/shapes.h"
#include "platform/scene/registration.h"
#include "platform/ui/image.h"
#include "world/enemies/attack_boxes.h"
#include "world/enemies/corpse.h"
#include "world/enemies/damage_number.h"
#include "world/enemies/hit_boxes.h"
#include "world/enemies/ranged_enemy.h"
#include "world/enemies/shots/projectile.h"
#include "world/enemies/shots/shooters.h"
#include "world/enemies/special/bosses.h"
#include "world/enemies/special/enemy_shield.h"
#include "world/enemies/special/machines.h"
#include "world/enemies/special/sleeper.h"
#include "world/enemies/special/spirit.h"
#include "world/enemies/strike.h"

namespace shabgard {

void addEnemyComponents(ComponentTypes& types) {
  registerCodes("head", {"f", "h", "t"});
  // These are the values that `ondeath::classes` may take, and `ondeath::update` compares against
  // the same two strings. A new class of enemy needs an entry here and a branch there, or its
  // death goes unannounced.
  registerCodes("enemy class", {"base", "arrow"});
  types.add<EnemyBase>("EnemyBase");
  types.add<ENEMYARROWMAN>("ENEMYARROWMAN");
  // `EnemyBase::joinHorde` adds the horde's buff to `attackdamage` and caps the sum at 20; a value
  // worked out after that could undo both.
  types.add<Enemytrap>("Enemytrap").startsEarly();  // a horde enemy caps the damage that it has worked out
  types.add<enemycombat>("enemycombat");
  types.add<enemycombatlvl>("enemycombatlvl");
  types.add<PL_FINDER>("PL_FINDER");
  types.add<EN_HEAD>("EN_HEAD");
  types.add<EN_FOOT>("EN_FOOT");
  types.add<textrotation>("textrotation");
  types.add<RAGDoll_Cut>("RAGDoll_Cut");
  types.add<oncollisen_ragdoll>("oncollisen_ragdoll");
  types.add<bloodeffect>("bloodeffect");
  types.add<ondeath>("ondeath");
  types.add<projectile>("projectile");
  types.add<arrowshot>("arrowshot");
  types.add<enemyfire>("enemyfire");
  types.add<enemyfirestay>("enemyfirestay");
  types.add<lightning_attack>("lightning_attack");
  types.add<enemyidle>("enemyidle");
  types.add<enemyobject>("enemyobject");
  types.add<enemyAI>("enemyAI");
  types.add<evil_en>("evil_en");
  types.add<enshield>("enshield");
  types.add<bossevent>("bossevent");
  types.add<BossBaseChoice>("BossBaseChoice");
  types.add<bossrespawn>("bossrespawn");
}

}  // namespace shabgard

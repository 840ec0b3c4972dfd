/*
 * Hands the damage that reaches a head or leg box to the enemy found among its parents.
 */
#include "world/enemies/hit_boxes.h"

#include "keys/world.h"
#include "platform/store/preferences.h"
#include "world/enemies/ranged_enemy.h"

namespace shabgard {

void EN_HEAD::damager(float damage) {
  Enemy* enemy = nullptr;
  // The flag must match the enemy's class, or the search finds none and the damage is lost.
  if (base_en) enemy = object().getInParents<EnemyBase>();
  if (base_en.cleared()) enemy = object().getInParents<ENEMYARROWMAN>();
  if (enemy) enemy->takedamageHead(damage);
  prefs().add(keys::headshots);
}

void EN_FOOT::damager(float damage) {
  if (Enemy* enemy = object().getInParents<Enemy>()) enemy->takedamageFoot(damage);
  prefs().add(keys::headshots);
}

}  // namespace shabgard

#include "armoury/loadout/weapon_preview.h"

#include "keys/armoury.h"
#include "platform/store/preferences.h"
#include "platform/ui/image.h"

namespace shabgard {
namespace {

struct Pose {
  Vec2 scale;
  Vec2 position;
  float angle = 0;
};

constexpr Pose kMainGunPose{{1, 1}, {0, 0}, 0};
constexpr Pose kPistolPose{{1.45f, 1.45f}, {0, 0}, 0};
// Each sword's picture (weapons/sword-previews) is drawn for its pose, so that it shows unsquashed.
constexpr Pose kSwordPoses[] = {
    {{1, 2.35f}, {-32, 0}, -90}, {{1, 2.35f}, {0, 74}, 0},      {{1, 2.35f}, {0, 0}, -90},
    {{1, 2.35f}, {0, 0}, -90},   {{0.7f, 2.3f}, {0, 30}, -90}, {{0.9f, 2.2f}, {0, 30}, -90},
    {{0.8f, 2.7f}, {0, 0}, -90}, {{0.7f, 2.3f}, {0, 30}, -90}, {{0.65f, 2.45f}, {10, 0}, -90},
};

}  // namespace

void weaponshoweronstore::ONSTRT() {
  WeaponKind kind;
  const List<Picture>* pictures;
  const List<Material>* materials;
  if (weaponpage == "rifle") {
    kind = WeaponKind::MainGun, pictures = &w1R, materials = &wRMat;
  } else if (weaponpage == "pistol") {
    kind = WeaponKind::Pistol, pictures = &w2P, materials = &wPMat;
  } else if (weaponpage == "sword") {
    kind = WeaponKind::Sword, pictures = &w3S, materials = &wSMat;
  } else {
    return;
  }
  a = prefs().get(keys::weaponModel(kind));
  b = prefs().get(keys::weaponColour(kind));
  weapon->picture = (*pictures)[a];
  weapon->material = (*materials)[b];

  const Pose* pose = kind == WeaponKind::MainGun ? &kMainGunPose : &kPistolPose;
  if (kind == WeaponKind::Sword) {
    if (a < 0 || a >= static_cast<int>(std::size(kSwordPoses))) return;  // Keeps the last sword's pose.
    pose = &kSwordPoses[a];
  }
  weapon->object().setLocalPose(pose->position, pose->angle, pose->scale);
}

}  // namespace shabgard

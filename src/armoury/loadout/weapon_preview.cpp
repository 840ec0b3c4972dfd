/*
 * Redraws one image from the stored model and colour of the page's kind. The picture and the
 * material come from that kind's lists, and the pose from a constant for guns or from the sword's
 * stats. Nothing here watches the store, so ONSTRT has to be called after a choice changes.
 */
#include "armoury/loadout/weapon_preview.h"

#include "armoury/weapon_stats.h"
#include "keys/armoury.h"
#include "platform/store/preferences.h"
#include "platform/ui/image.h"

namespace shabgard {
namespace {

const PreviewPose kMainGunPose{{1, 1}, {0, 0}, 0};
const PreviewPose kPistolPose{{1.45f, 1.45f}, {0, 0}, 0};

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

  // All kinds share one image object, so a gun sets its pose too; otherwise it would keep the pose
  // of a sword drawn before it.
  const PreviewPose* pose = kind == WeaponKind::MainGun ? &kMainGunPose : &kPistolPose;
  if (kind == WeaponKind::Sword) {
    const SwordStats* sword = swordStats(a);
    if (!sword) return;  // Keeps the last sword's pose.
    pose = &sword->preview;
  }
  weapon->object().setLocalPose(pose->position, pose->angle, pose->scale);
}

}  // namespace shabgard

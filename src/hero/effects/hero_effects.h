#pragma once

#include "platform/audio/clip.h"
#include "platform/scene/component.h"

namespace shabgard {

class Sound;

/// Makes the small effects on and around the hero: his landing, the sparks on his shield, fire and lightning
/// on his body, and his breath in the cold.
class effectonland : public Component {
 public:
  Ref<Sound> efsound;
  List<Clip> efclip;  ///< The first is the landing.
  Template effect_landing, effect_shield, effect_shieldParry, effect_mouth, effect_fire, effect_electric;
  Ref<Object> shieldef_inst, mouthef_inst, fire_insta;  ///< Where they appear,
  Ref<Object> shield, shieldparry, moutheffect;         ///< unless there is one of these.
  Flag mouth_effectshower;                              ///< His breath shows.

  /// He has landed.
  void Show();
  /// The sparks of a block, and of a parry.
  void Shield();
  void ShieldP();
  void Enfire() { effect_fire.spawnAt(fire_insta); }
  void EnElectric() { effect_electric.spawnAt(fire_insta); }

  void start() override;

  EXPOSE(efsound, efclip, effect_landing, effect_shield, effect_shieldParry, effect_mouth, effect_fire,
         effect_electric, shieldef_inst, mouthef_inst, fire_insta, shield, shieldparry, moutheffect,
         mouth_effectshower, Show, Shield, ShieldP, Enfire, EnElectric)

 private:
  Routine breathe();
  void spawnFacing(const Template& effect, const Ref<Object>& place, const Ref<Object>& otherwise);
};

}  // namespace shabgard

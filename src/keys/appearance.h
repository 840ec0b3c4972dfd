#pragma once

// The hero look: what the look editors write and the look applier draws.

#include <array>

#include "platform/store/key.h"

namespace shabgard::keys {

/// One part of the face: the chosen entry of its list, and the entry that is being tried on.
struct FacePart {
  IntKey chosen;
  IntKey preview;

  /// Set once that sold entry is paid for. It is named as the preview is: `hair_test`, `hair_buy1`.
  constexpr FlagKey bought(int sold) const {
    return FlagKey{preview.name().substr(0, preview.name().find('_')), "_buy", sold};
  }
};
/// What a preview key holds while nothing is tried on.
inline constexpr int kNoPreview = 100;

inline constexpr FacePart hair{IntKey{"hair"}, IntKey{"hair_test"}};
inline constexpr FacePart beard{IntKey{"rish"}, IntKey{"rish_test"}};
inline constexpr FacePart brows{IntKey{"abro"}, IntKey{"abro_test"}};
inline constexpr FacePart ears{IntKey{"gosh"}, IntKey{"gosh_test"}};
inline constexpr FacePart nose{IntKey{"nose"}, IntKey{"damagh_test"}};
inline constexpr FacePart eyes{IntKey{"eye"}, IntKey{"eye_test"}};
inline constexpr FacePart tattoo{IntKey{"tatto"}, IntKey{"tatto_test"}};
inline constexpr std::array faceParts{hair, beard, brows, ears, nose, eyes, tattoo};

inline constexpr IntKey skinTone{"skin_cl"};

// Each holds a name of the look palette.
inline constexpr StringKey hairColor{"hair_cl"};
inline constexpr StringKey beardColor{"rish_cl"};
inline constexpr StringKey browColor{"abro_cl"};
inline constexpr StringKey eyeColor{"eye_cl"};
inline constexpr StringKey earColor{"ear_cl"};
inline constexpr StringKey tattooColor{"tatto_cl"};

/// The keys of one armour slot.
struct ArmorSlot {
  std::string_view name;
  std::string_view colorPrefix;

  constexpr IntKey model() const { return IntKey{name}; }
  constexpr IntKey rarity() const { return IntKey{name, "_rarity"}; }
  constexpr FloatKey weight() const { return FloatKey{name, "_vazn"}; }
  constexpr FloatKey protection() const { return FloatKey{name, "_armor"}; }
  /// The palette name for channel 0, 1 or 2. The cape has channel 0 only.
  constexpr StringKey color(int channel) const { return StringKey{colorPrefix, "_cl", channel}; }
};

inline constexpr ArmorSlot helmet{"helmet", "helm"};
inline constexpr ArmorSlot bodyArmor{"armor", "armor"};
inline constexpr ArmorSlot pants{"pant", "pant"};
inline constexpr ArmorSlot gloves{"glove", "glv"};
inline constexpr ArmorSlot boots{"boot", "boot"};
inline constexpr ArmorSlot cape{"cape", "cape"};
inline constexpr std::array armorSlots{helmet, bodyArmor, pants, gloves, boots, cape};

/// Set while the helmet is one that leaves no room for the chosen hair; the hair drawn then is this entry.
inline constexpr FlagKey hairUnderHelmet{"hair_def"};
inline constexpr int kHairUnderHelmet = 1;
inline constexpr FlagKey helmetOnLeaderboard{"helmet_lead"};

inline constexpr IntKey shieldColor{"shield_cl"};

// The profile.
inline constexpr IntKey playerTitle{"nickname"};
inline constexpr IntKey profileBanner{"banner"};
inline constexpr IntKey heroSkin{"SKIN"};
inline constexpr StringKey heroModel{"chracter"};  ///< "1" to "5"; empty until one is chosen.
inline constexpr IntKey questHeroSkin{"questskin"};

}  // namespace shabgard::keys

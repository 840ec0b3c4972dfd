#pragma once

// Things that the hero takes by walking into them.

#include "platform/content/codes.h"
#include "platform/scene/component.h"

namespace shabgard {

class Sound;

/// A pick-up that writes a key.
class pickupItem : public Component {
 public:
  std::string prefsname;  ///< The string key.
  std::string slot;       ///< The value written to it.
  Flag ontime;            ///< A secret: it gives experience, and stays gone once taken.
  Ref<Sound> audioclaim;

  void start() override;
  void triggerBegin(Shape& other) override;
  EXPOSE(prefsname, slot, ontime, audioclaim)
};

/// Ammunition or health; the harder the game, the less of it.
class ITEM_GIVER : public Component {
 public:
  Code<"pickup"> type = "ammo";  ///< "ammo" or "health".
  int amount = 10;
  Ref<Object> player;

  void triggerBegin(Shape& other) override;
  EXPOSE(type, amount, player)

 private:
  bool taken_ = false;
};

/// Hides an inventory object in a level once the player has it.
class inventorycheck : public Component {
 public:
  std::string hidden;  ///< The int key that holds 1 then.
  Ref<Object> hidden1;
  Ref<Sound> audio;
  Ref<Sound> audio1;

  void update() override;
  /// Plays either sound.
  void pickupsound();
  EXPOSE(hidden, hidden1, audio, audio1, pickupsound)
};

/// Marks a coin that is only for show.
class Coin : public Component {};

}  // namespace shabgard

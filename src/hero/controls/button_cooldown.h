#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class Image;

/// Makes the action button on its object wait after each use, behind a fill that runs down.
class buttondisabler : public Component {
 public:
  // The types that know their own time. Any other waits for `time`.
  static constexpr std::string_view kSword = "sword", kMainGunReload = "reloadr", kPistolReload = "reloadp";

  std::string type;
  bool Verazuz = false;  ///< The second hero is in play.
  float time = 0;        ///< Seconds of the cooldown,
  float tmholder = 0;    ///< and of a whole one.
  Flag end;              ///< The button is spent: after its next use it never comes back.
  Ref<Image> cooldown;   ///< The fill.
  Ref<Object> other;     ///< Covers a sword or reload button meanwhile.
  Ref<Object> player;

  /// Starts a cooldown that is `saved` seconds shorter than a whole one.
  void startercntdwn(float saved);
  void deadend() { end = true; }
  /// Gives the button back if the fill has run down.
  void ENABLEAGAIN();

  void enable() override;
  void start() override;
  void update() override;

  EXPOSE(type, Verazuz, time, tmholder, end, cooldown, other, player, startercntdwn, deadend, ENABLEAGAIN)

 private:
  void setReady(bool ready);
  void setTouchable(bool touchable);
  Routine blink();

  Routine countdown_;
};

}  // namespace shabgard

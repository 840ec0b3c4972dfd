#pragma once

#include "platform/audio/clip.h"
#include "platform/scene/component.h"

namespace shabgard {

class Sound;

/// A bush that hides the hero from every guard's eyes while he stands in it. As a marked wall instead, it
/// shows the kill marker of each guard that stands before it.
class collisionhide : public Component {
 public:
  List<Clip> snd;  ///< Rustles: going in, coming out.
  Ref<Sound> bush;
  Ref<Object> hideui;  ///< The hiding indicator.
  bool wall = false;

  void triggerBegin(Shape& other) override;
  void triggerEnd(Shape& other) override;

  EXPOSE(snd, bush, hideui, wall)

 private:
  void rustle(int clip);
  void setIndicator(std::string_view trigger);
};

}  // namespace shabgard

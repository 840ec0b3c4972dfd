#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class Animator;
class Sound;

/// A spirit, which no weapon harms: the hero's detector light banishes it when it rests on it long enough.
class evil_en : public Component {
 public:
  float timetodestroy = 3;  ///< Seconds under the light.
  Ref<Object> base_en;      ///< The whole spirit.
  bool inside = true;       ///< The light is on it.
  Ref<Sound> sound;
  Ref<Animator> an;

  /// The light has come onto it, and has left it; leaving starts the count afresh.
  void OnEnemy();
  void StopCollect();

  EXPOSE(timetodestroy, base_en, inside, sound, an, OnEnemy, StopCollect)

 private:
  Routine banish();
};

}  // namespace shabgard

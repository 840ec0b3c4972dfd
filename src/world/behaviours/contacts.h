#pragma once

// Small behaviours that answer a touch.

#include "platform/scene/component.h"

namespace shabgard {

class Animator;
class Sound;

/// Fires `sec` after each time the hero bumps into it or lands on it.
class oncollisenevent : public Component {
 public:
  float sec = 4;
  Event thishappend;

  void collisionBegin(Shape& other) override;
  EXPOSE(sec, thishappend)

 private:
  virtual std::string_view triggeringTag() const;
};

/// The same for a weight pushed against it.
class holdcollisionevent : public oncollisenevent {
 private:
  std::string_view triggeringTag() const override { return "grhold"; }
};

/// Tells an animator "in" and "out" as anything enters and leaves its zone.
class oncolstay : public Component {
 public:
  Ref<Animator> an;

  void triggerBegin(Shape& other) override;
  void triggerEnd(Shape& other) override;
  EXPOSE(an)
};

/// Fires when anything enters its zone, and hides itself.
class pickupevent : public Component {
 public:
  Event thishappend;

  void triggerBegin(Shape& other) override;
  EXPOSE(thishappend)
};

/// Breaks when the hero bumps into it, setting an animation going.
class collision : public Component {
 public:
  Ref<Animator> tick2;
  Ref<Sound> tick;
  bool canRunAudio = true;  ///< Not broken yet.

  void collisionBegin(Shape& other) override;
  EXPOSE(tick2, tick, canRunAudio)
};

/// Breaks when the hero bumps into it, hiding another object.
class Collisionoff : public Component {
 public:
  Ref<Object> object1;

  void collisionBegin(Shape& other) override;
  EXPOSE(object1)
};

/// Marks an object that only shots are meant to hit; its layer does the work.
class ONLYBULLETHIT : public Component {};

}  // namespace shabgard

#pragma once

// Small behaviours that fire a scene event as time passes or as objects come and go.

#include "platform/scene/component.h"

namespace shabgard {

/// Fires `sec` after every frame in which it is enabled. To fire once, let the event hide this object.
class DoEvent : public Component {
 public:
  float sec = 4;
  Event thishappend;

  void update() override {
    after(sec, [this] { thishappend.fire(); });
  }
  EXPOSE(sec, thishappend)
};

/// Fires in every frame.
class disableOnPressure : public Component {
 public:
  Event thishappend;

  void update() override { thishappend.fire(); }
  EXPOSE(thishappend)
};

/// Fires each time it is enabled.
class on_enable : public Component {
 public:
  Event thishappend;

  void enable() override { thishappend.fire(); }
  EXPOSE(thishappend)
};

/// Fires in every frame in which three objects are all active.
class ifactive : public Component {
 public:
  Ref<Object> a, b, c;
  Event thishappend;

  void update() override {
    if (a->active() && b->active() && c->active()) thishappend.fire();
  }
  EXPOSE(a, b, c, thishappend)
};

/// Fires in every frame in which none of three objects is active; a destroyed one counts as inactive.
class ifdeactive : public Component {
 public:
  Ref<Object> a, b, c;
  Event thishappend;

  void update() override {
    if (!a->active() && !b->active() && !c->active()) thishappend.fire();
  }
  EXPOSE(a, b, c, thishappend)
};

/// Shows one object exactly while another is hidden.
class showonactive : public Component {
 public:
  Ref<Object> dis;  ///< The one that is watched.
  Ref<Object> objecttoenable;

  void update() override {
    if (dis) objecttoenable->setActive(!dis->activeSelf());
  }
  EXPOSE(dis, objecttoenable)
};

}  // namespace shabgard

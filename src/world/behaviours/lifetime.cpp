/*
 * Hides, detaches, places or keeps objects, either at once when they wake or start, or after a
 * delay. The delayed hiding is scheduled anew in every frame, so several calls may be pending
 * together.
 */
#include "world/behaviours/lifetime.h"

#include "world/enemies/corpse.h"

namespace shabgard {

Routine disable::hideLater() {
  co_await wait(sec);
  // With `sec` 4, a splash is hidden and the next one armed at 4 s, then `a` is hidden again at 8
  // s.
  if (bldeffect) {
    if (auto* splashes = find<bloodeffect>()) splashes->TURNEFFECTOF();
    a->hide();
    co_await wait(sec);
  }
  a->hide();
}

void disablelist::update() {
  after(sec, [this] {
    for (const Ref<Object>& each : a) each->hide();
  });
}

void detach::start() {
  object().detachChildren();
  object().setParent(nullptr);
}

void Z_CHECK::start() {
  object().setLocalPosition({});
  object().setZ(0);
}

void player::wake() {
  // Only this component goes; its object stays.
  if (instance) return removeComponent();
  instance = object();
  object().keepAcrossScenes();
}

}  // namespace shabgard

#pragma once

// Gadgets that hold a level back until enough has been done. Each starts a routine in every frame in which
// its condition holds.

#include "platform/scene/component.h"

namespace shabgard {

class Image;

/// Fires, again and again, from a second after the village's five letters have been found.
class lettermanager : public Component {
 public:
  Event thishappend;

  void update() override;
  EXPOSE(thishappend)
};

/// A bar that scene events fill. It fires once, two seconds after it is full.
class adad : public Component {
 public:
  Ref<Image> enemyend;
  float adds = 0;  ///< The fill.
  Event thishappend;

  void update() override;
  void add0dot5() { adds += 0.05f; }
  void add01() { adds += 0.1f; }
  void add02() { adds += 0.2f; }
  void add03() { adds += 0.3f; }
  void add05() { adds += 0.5f; }
  void add10() { adds += 1; }
  EXPOSE(enemyend, adds, thishappend, add0dot5, add01, add02, add03, add05, add10)
};

/// A bar that fills ever faster while its object is active; then it shows `fill` and hides itself.
class fillwait : public Component {
 public:
  Ref<Image> a;  ///< The bar.
  Ref<Object> fill;
  float sec = 1;  ///< How often each routine adds its drop.

  void update() override { drip(); }
  EXPOSE(a, fill, sec)

 private:
  Routine drip();
};

}  // namespace shabgard

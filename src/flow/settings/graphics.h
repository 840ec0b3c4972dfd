#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class Particles;

/// Switches the objects tagged "particle" and "light" that a scene starts with, by the graphics setting.
class GraphicChng : public Component {
 public:
  List<Ref<Object>> particle;
  List<Ref<Object>> lighting;

  void start() override;
  void update() override;

  EXPOSE(particle, lighting)
};

/// Makes the particle effect on its object richer at the top graphics setting.
class partice_max : public Component {
 public:
  bool rate = false;  ///< Whether `ratecount` applies too.
  Ref<Particles> Partcl;
  int maxcount = 0;   ///< The most particles at a time.
  int ratecount = 0;  ///< Particles a second.

  void start() override { OnStart(); }
  void OnStart();

  EXPOSE(rate, Partcl, maxcount, ratecount, OnStart)
};

}  // namespace shabgard

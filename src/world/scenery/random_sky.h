#pragma once

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace shabgard {

class Light;

/// Shows one of several skies at random, with the light and weather that suit it.
class randomSprite : public Component {
 public:
  Ref<shabgard::Object> Object;  ///< The sky, with a sprite.
  List<Picture> spriteRAND;
  int a = 0;       ///< The sky picked.
  int b = 0;       ///< How many there are.
  Flag lightoner;  ///< Light and weather follow the pick.
  Ref<Light> light1;
  List<Ref<shabgard::Object>> particle;  ///< Weather: ordinary, stormy, and the camp's fair weather.
  Flag camp;

  void start() override;
  /// Picks again; what an earlier pick scaled, tinted or started stays so.
  void havachng();
  EXPOSE(Object, spriteRAND, a, b, lightoner, light1, particle, camp, havachng)

 private:
  /// Whether the picked sky may set the light and its own scale.
  virtual bool stagesSky() const { return true; }
  void suitSky();
};

/// The same for scenes that keep their own light under every sky but the first.
class random_sprite_2 : public randomSprite {
 private:
  bool stagesSky() const override { return a == 0; }
};

}  // namespace shabgard

/*
 * Applies the graphics setting in two ways. GraphicChng collects the tagged objects once and
 * switches them in every frame, so a new setting takes effect while the scene runs; partice_max
 * reads the setting only when OnStart() is called.
 */
#include "flow/settings/graphics.h"

#include "keys/codes.h"
#include "platform/render/particles.h"

namespace shabgard {

namespace {

struct Quality {
  std::string_view code;
  bool particles;
  bool lights;
};

// A code without a row here, such as kTopGraphics, leaves the objects in whatever state they have.
constexpr Quality kQualities[] = {{codes::kFullGraphics, true, true},
                                  {codes::kNoParticles, false, true},
                                  {codes::kNoParticlesOrLights, false, false}};

List<Ref<Object>> allTagged(std::string_view tag) {
  const std::vector<Object*> found = allByTag(tag);
  return List<Ref<Object>>(found.begin(), found.end());
}

}  // namespace

void GraphicChng::start() {
  particle = allTagged("particle");
  lighting = allTagged("light");
}

void GraphicChng::update() {
  for (const Quality& quality : kQualities) {
    if (!prefs().is(keys::graphics, quality.code)) continue;
    for (const Ref<Object>& effect : particle) effect->setActive(quality.particles);
    for (const Ref<Object>& light : lighting) light->setActive(quality.lights);
  }
}

void partice_max::OnStart() {
  if (!prefs().is(keys::graphics, codes::kTopGraphics)) return;
  Partcl = object().get<Particles>();
  Partcl->limit = maxcount;
  if (rate) Partcl->rate = static_cast<float>(ratecount);
}

}  // namespace shabgard

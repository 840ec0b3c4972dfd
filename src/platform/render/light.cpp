/*
 * Draws a light as one shared round bitmap, stretched over its radius and added in its present
 * colour. A light without a radius paints nothing and counts in the ambient sum instead. Both take
 * their colour from the same reckoning of intensity, fade and flicker.
 */
#include "platform/render/light.h"

#include "platform/clock/game_time.h"
#include "platform/render/art/bitmap.h"
#include "platform/render/painter.h"
#include "platform/render/waver.h"

namespace shabgard {
namespace {

constexpr uint64_t kGlowKey = ~uint64_t{1};
constexpr int kGlowPixels = 128;
/// What the middle of a light of intensity 1 adds; more would burn the picture beneath to white.
constexpr float kGlowPeak = 0.6f;
constexpr float kFlickerRate = 2.5f;

Bitmap glowBitmap() {
  constexpr float kHalf = kGlowPixels / 2.f;
  Bitmap bitmap(kGlowPixels, kGlowPixels);
  for (int y = 0; y < kGlowPixels; ++y) {
    for (int x = 0; x < kGlowPixels; ++x) {
      const float nearness = clamp01(1 - distance({x + 0.5f, y + 0.5f}, {kHalf, kHalf}) / kHalf);
      // Squared, so that the glow thins out softly: halfway to the rim, nearness 0.5 gives alpha
      // 0.25, and the corners clamp to 0.
      bitmap.at(x, y) = premultiplied(Color().withAlpha(nearness * nearness));
    }
  }
  return bitmap;
}

}  // namespace

void Light::enable() { litAt_ = gameTime().now(); }

Color Light::shine() const {
  const double now = gameTime().now();
  float strength = intensity * color.a;
  // With a fade of 4, one second after enabling leaves 0.75 of the strength.
  if (fade > 0) strength *= clamp01(1 - static_cast<float>(now - litAt_) / fade);
  // The place sets the phase, so that neighbouring torches do not beat together.
  if (flicker > 0)
    strength *= 1 - flicker * (1 + waver(now * kFlickerRate + object().localPosition().x + litAt_)) / 2;
  // Strength goes into the channels alone. Alpha is 1 even for a light faded to black, so
  // ambientLight still counts it.
  return (color * strength).withAlpha(1);
}

void Light::paint(const Painter& painter) {
  const Painter local = painter.within(object().toWorld());
  const Bounds area = Bounds::around({}, Vec2{radius, radius} * 2);
  if (radius <= 0 || !local.sees(area)) return;
  const Region* known = painter.findBitmap(kGlowKey);
  const Region glow = known ? *known : painter.addBitmap(kGlowKey, glowBitmap());
  local.draw(glow, area, (shine() * kGlowPeak).withAlpha(1), true);
}

Color ambientLight() {
  Color sum{0, 0, 0, 0};
  forEach<Light>([&](const Light& light) {
    if (light.radius <= 0 && light.enabled()) sum = sum + light.shine();
  });
  return sum.a > 0 ? Color{clamp01(sum.r), clamp01(sum.g), clamp01(sum.b)} : Color{};
}

}  // namespace shabgard
